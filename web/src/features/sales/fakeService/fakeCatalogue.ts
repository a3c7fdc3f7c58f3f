// The fake service's sales catalogue: products with a change time, served as
// column tables in full, as changes since a time, by id, or as eligibility keys.

import type { ReferenceValues } from '../eligibility.ts'

export interface FakeProduct extends Omit<ReferenceValues, 'imageFileName'> {
  id: string
  itemId: number
  type: number
  universalId: string
  code: string
  description: string
  genericName: string
  unit: string
  costPrice: number
  sellingPrice: number
  quantity: number
  totalQuantity: number
  packedQuantity: number
  wholesaleId: number
  wholesaleQuantity: number
  allowFractions: boolean
  taxable: boolean
  watched: boolean
  imageFileName: string | null
  removed: boolean
  changedAt: number
}

export const ProductColumns = [
  'Id', 'ItemId', 'Type', 'UniversalId', 'Code', 'Description', 'GenericName', 'Unit', 'CostPrice', 'SellingPrice',
  'Quantity', 'TotalQuantity', 'PackedQuantity', 'ManufacturerId', 'Manufacturer', 'CategoryId', 'Category',
  'DepartmentId', 'Department', 'WholesaleId', 'WholesaleQuantity', 'AllowFractions', 'Taxable', 'Watched', 'IsRemoved',
  'ImageFileName',
] as const

export const KeyColumns = ['Id', 'ManufacturerId', 'Manufacturer', 'CategoryId', 'Category', 'DepartmentId', 'Department', 'ImageFileName'] as const

export function productRow(product: FakeProduct): unknown[] {
  return [
    product.id, product.itemId, product.type, product.universalId, product.code, product.description, product.genericName,
    product.unit, product.costPrice, product.sellingPrice, product.quantity, product.totalQuantity, product.packedQuantity,
    product.manufacturerId, product.manufacturer, product.categoryId, product.category, product.departmentId,
    product.department, product.wholesaleId, product.wholesaleQuantity, product.allowFractions, product.taxable,
    product.watched, product.removed ? '1' : '0', product.imageFileName,
  ]
}

export function keyRow(product: FakeProduct): unknown[] {
  return [
    product.id, product.manufacturerId, product.manufacturer, product.categoryId, product.category, product.departmentId,
    product.department, product.imageFileName,
  ]
}

const Kinds = ['Rice', 'Beans', 'Sugar', 'Milk', 'Bread', 'Soap', 'Oil', 'Salt', 'Tea', 'Coffee', 'Juice', 'Water', 'Flour', 'Pasta', 'Biscuit', 'Soda']
const Qualities = ['Golden', 'Premium', 'Classic', 'Family', 'Fresh', 'Royal', 'Everyday', 'Natural']
const Sizes = ['250g', '500g', '1kg', '2kg', '5kg', '50cl', '1L', '75cl']
const Departments = ['Grocery', 'Household', 'Drinks', 'Bakery', 'Pharmacy']
const Makers = ['Dangote', 'Nestle', 'Unilever', 'Honeywell', 'Olam', 'Chi', 'Nigerian Breweries', 'Cadbury']

// The size of a large shop's catalogue, for journeys and benchmarks.
export const LargeCatalogueSize = 10_000

// A deterministic catalogue of `count` products; every seventh one untaxed,
// every fifth one out of stock, every ninth one a service.
export function seedProducts(count: number, changedAt = 0): FakeProduct[] {
  return Array.from({ length: count }, (_, index) => {
    const n = index + 1
    const kind = Kinds[index % Kinds.length]
    const quality = Qualities[Math.floor(index / Kinds.length) % Qualities.length]
    const size = Sizes[Math.floor(index / (Kinds.length * Qualities.length)) % Sizes.length]
    const type = n % 9 === 0 ? 1 : 0
    const departmentId = (index % Departments.length) + 1
    const categoryId = (index % Kinds.length) + 1
    const manufacturerId = (index % Makers.length) + 1
    const sellingPrice = 100 + ((n * 37) % 4900)
    return {
      id: `${String(type)}-${String(n)}-1`,
      itemId: n,
      type,
      universalId: `U-${String(n).padStart(6, '0')}`,
      code: `P${String(n).padStart(5, '0')}`,
      description: `${quality} ${kind} ${size} #${String(n)}`,
      genericName: kind.toLowerCase(),
      unit: 'pcs',
      costPrice: Math.round(sellingPrice * 0.7),
      sellingPrice,
      quantity: n % 5 === 0 ? 0 : (n % 40) + 1,
      totalQuantity: (n % 40) + 10,
      packedQuantity: 1,
      manufacturerId,
      manufacturer: Makers[manufacturerId - 1],
      categoryId,
      category: kind,
      departmentId,
      department: Departments[departmentId - 1],
      wholesaleId: 0,
      wholesaleQuantity: 1,
      allowFractions: false,
      taxable: n % 7 !== 0,
      watched: false,
      imageFileName: n % 3 === 0 ? `products/${String(n)}.jpg` : null,
      removed: false,
      changedAt,
    }
  })
}

export interface CatalogueQuery {
  departmentIds: number[]
  lastTime: number | null
  keysOnly: boolean
  itemKeys: string[] | null
  includeRemovals: boolean
  wholesaleMode: boolean
}

export function catalogueQuery(query: URLSearchParams): CatalogueQuery {
  const departments = (query.get('departmentIDs') ?? '').split(',').map(Number).filter((id) => id > 0)
  const lastTime = query.get('lastTime')
  const keys = query.get('itemKeys')
  return {
    departmentIds: departments,
    lastTime: lastTime ? new Date(lastTime).getTime() : null,
    keysOnly: query.get('keysOnly') === 'true',
    itemKeys: keys === null ? null : keys.split(',').filter((key) => key !== ''),
    includeRemovals: query.get('includeRemovals') === 'true',
    wholesaleMode: query.get('wholesaleMode') === 'true',
  }
}

// The rows a catalogue request answers, as a column table.
export function catalogueTable(products: readonly FakeProduct[], query: CatalogueQuery): { fields: string[]; data: unknown[][] } {
  const inDepartments = (product: FakeProduct): boolean =>
    query.departmentIds.length === 0 || query.departmentIds.includes(product.departmentId)
  const eligible = products.filter((product) => !product.removed && inDepartments(product))
  if (query.keysOnly) return { fields: [...KeyColumns], data: eligible.map(keyRow) }
  let rows: FakeProduct[]
  if (query.itemKeys !== null) {
    const wanted = new Set(query.itemKeys)
    rows = eligible.filter((product) => wanted.has(product.id))
  } else if (query.lastTime !== null) {
    const since = query.lastTime
    rows = products.filter((product) => product.changedAt > since && (product.removed ? query.includeRemovals : inDepartments(product)))
  } else {
    rows = eligible
  }
  return { fields: [...ProductColumns], data: (query.wholesaleMode ? rows.map(wholesaleUnit) : rows).map(productRow) }
}

// In wholesale mode each product is sold as its wholesale unit at 90 % of the retail price.
export const wholesaleUnit = (product: FakeProduct): FakeProduct => ({ ...product, sellingPrice: Math.round(product.sellingPrice * 0.9), wholesaleId: product.itemId })
