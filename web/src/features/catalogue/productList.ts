import type { ProductSummary } from './productRecords.ts'
import { duplicateKey } from '../../shared/products/duplicateKey.ts'

export type ProductFlagKey = 'taxable' | 'watched' | 'online' | 'allowFractions' | 'rawMaterial' | 'produce' | 'roomConsumable'

export const FlagFilters: readonly { key: ProductFlagKey; label: string }[] = [
  { key: 'taxable', label: 'Taxable only' },
  { key: 'watched', label: 'Watched only' },
  { key: 'online', label: 'Online only' },
  { key: 'allowFractions', label: 'Allow Fractions only' },
  { key: 'rawMaterial', label: 'Raw Material only' },
  { key: 'produce', label: 'Produce Item only' },
  { key: 'roomConsumable', label: 'Room Consumable only' },
]

export type Pricing = '' | 'above' | 'equal' | 'below'
export type Presence = '' | 'with' | 'without'
export type Duplicates = '' | 'only' | 'hide'

export interface ProductFilters {
  search: string
  categoryIds: readonly number[]
  manufacturerIds: readonly number[]
  departmentIds: readonly number[]
  tagItemIds: readonly number[]
  flags: readonly ProductFlagKey[]
  pricing: Pricing
  images: Presence
  details: Presence
  universalLink: Presence
  minValidity: string
  maxValidity: string
  duplicates: Duplicates
}

export const NoFilters: ProductFilters = {
  search: '',
  categoryIds: [],
  manufacturerIds: [],
  departmentIds: [],
  tagItemIds: [],
  flags: [],
  pricing: '',
  images: '',
  details: '',
  universalLink: '',
  minValidity: '',
  maxValidity: '',
  duplicates: '',
}


// The ids kept by the duplicates filter over the whole list.
export function duplicatesKept(products: readonly ProductSummary[], mode: Duplicates): Set<number> | null {
  if (mode === '') return null
  const groups = new Map<string, ProductSummary[]>()
  for (const product of products) {
    const key = duplicateKey(product)
    if (key === null) continue
    const group = groups.get(key)
    if (group) group.push(product)
    else groups.set(key, [product])
  }
  const kept = new Set<number>()
  if (mode === 'only') {
    for (const group of groups.values()) if (group.length > 1) for (const product of group) kept.add(product.id)
    return kept
  }
  for (const product of products) {
    const key = duplicateKey(product)
    const group = key === null ? undefined : groups.get(key)
    if (group === undefined || group.length < 2 || product.id === Math.min(...group.map((member) => member.id))) kept.add(product.id)
  }
  return kept
}

const parsedNumber = (value: string): number | null => {
  if (value.trim() === '') return null
  const number = Number(value)
  return Number.isFinite(number) ? number : null
}

const presenceMatches = (presence: Presence, has: boolean): boolean => presence === '' || (presence === 'with') === has

// The filters other than search and category, manufacturer and department:
// in the Grouped tab they decide whether a brand row stays.
export function passesDetailFilters(product: ProductSummary, filters: ProductFilters, kept: Set<number> | null): boolean {
  if (filters.flags.some((flag) => !product[flag])) return false
  if (filters.pricing !== '') {
    const difference = product.price - product.costPrice
    const equal = Math.abs(difference) < 0.005
    if (filters.pricing === 'equal' ? !equal : equal || (filters.pricing === 'above') !== difference > 0) return false
  }
  if (!presenceMatches(filters.images, product.imageUrl !== '')) return false
  if (!presenceMatches(filters.details, product.hasProductDetails)) return false
  if (!presenceMatches(filters.universalLink, product.quillmarId > 0)) return false
  const min = parsedNumber(filters.minValidity)
  const max = parsedNumber(filters.maxValidity)
  if ((min !== null || max !== null) && product.validity === null) return false
  if (min !== null && product.validity !== null && product.validity < min) return false
  if (max !== null && product.validity !== null && product.validity > max) return false
  if (kept !== null && !kept.has(product.id)) return false
  if (filters.tagItemIds.length > 0 && !product.tagItemIds.some((id) => filters.tagItemIds.includes(id))) return false
  return true
}

export const hasDetailFilters = (filters: ProductFilters): boolean =>
  filters.flags.length > 0 ||
  filters.pricing !== '' ||
  filters.images !== '' ||
  filters.details !== '' ||
  filters.universalLink !== '' ||
  filters.minValidity.trim() !== '' ||
  filters.maxValidity.trim() !== '' ||
  filters.duplicates !== '' ||
  filters.tagItemIds.length > 0

export interface Searchable {
  description: string
  code: string
  genericName: string
  manufacturer: string
  category: string
  tags: string
  categoryId: number
  manufacturerId: number
  departmentId: number
}

// The lower-cased searchable text of a row, worked out once per row.
const searchTexts = new WeakMap<Searchable, string>()
const searchTextOf = (row: Searchable): string => {
  let text = searchTexts.get(row)
  if (text === undefined) {
    text = [row.description, row.code, row.genericName, row.manufacturer, row.category, row.tags].join('\u0001').toLowerCase()
    searchTexts.set(row, text)
  }
  return text
}

// Search (a case-insensitive substring) and the category, manufacturer and
// department filters; `needle` is the lower-cased search.
export function passesSearch(row: Searchable, filters: ProductFilters, needle: string): boolean {
  if (filters.categoryIds.length > 0 && !filters.categoryIds.includes(row.categoryId)) return false
  if (filters.manufacturerIds.length > 0 && !filters.manufacturerIds.includes(row.manufacturerId)) return false
  if (filters.departmentIds.length > 0 && !filters.departmentIds.includes(row.departmentId)) return false
  return needle === '' || searchTextOf(row).includes(needle)
}

export function filterProducts<Row extends ProductSummary>(products: readonly Row[], filters: ProductFilters): Row[] {
  const kept = duplicatesKept(products, filters.duplicates)
  const needle = filters.search.trim().toLowerCase()
  const detailed = hasDetailFilters(filters)
  return products.filter((product) => passesSearch(product, filters, needle) && (!detailed || passesDetailFilters(product, filters, kept)))
}

export interface BrandRow extends Searchable {
  kind: 'brand'
  key: string
  brandId: number
  activeCount: number
  variantCount: number
  price: number
  costPrice: number
  unit: string
  products: ProductSummary[]
}

export interface ProductRow extends ProductSummary {
  kind: 'product'
  key: string
}

export type CatalogueRow = BrandRow | ProductRow

const productRows = new WeakMap<ProductSummary, ProductRow>()

export const productRow = (product: ProductSummary): ProductRow => {
  let row = productRows.get(product)
  if (row === undefined) {
    row = { ...product, kind: 'product', key: `p${String(product.id)}` }
    productRows.set(product, row)
  }
  return row
}

// One row per brand (with the counts of its active and all variants) and one
// per active product without a brand, built once per list.
export function groupCatalogue(all: readonly ProductSummary[]): CatalogueRow[] {
  const brands = new Map<number, ProductSummary[]>()
  const rows: CatalogueRow[] = []
  for (const product of all) {
    if (product.brandId > 0) {
      const group = brands.get(product.brandId)
      if (group) group.push(product)
      else brands.set(product.brandId, [product])
    } else if (product.active) rows.push(productRow(product))
  }
  for (const [brandId, products] of brands) {
    const active = products.filter((product) => product.active)
    if (active.length === 0) continue
    const first = active[0]
    rows.push({
      kind: 'brand',
      key: `b${String(brandId)}`,
      brandId,
      description: first.brand || `Brand ${String(brandId)}`,
      code: '',
      genericName: first.genericName,
      manufacturer: first.manufacturer,
      category: first.category,
      tags: '',
      categoryId: first.categoryId,
      manufacturerId: first.manufacturerId,
      departmentId: first.departmentId,
      activeCount: active.length,
      variantCount: products.length,
      price: first.price,
      costPrice: first.costPrice,
      unit: first.unit,
      products,
    })
  }
  return rows
}

// A brand row stays when one of its active products passes the detail
// filters; then search and the choice filters apply to brand and product
// rows alike. `all` is the whole list, for the duplicates filter.
export function filterGrouped(rows: readonly CatalogueRow[], all: readonly ProductSummary[], filters: ProductFilters): CatalogueRow[] {
  const kept = duplicatesKept(all, filters.duplicates)
  const needle = filters.search.trim().toLowerCase()
  const detailed = hasDetailFilters(filters)
  return rows.filter((row) => {
    if (detailed) {
      const passes = row.kind === 'brand' ? row.products.some((product) => product.active && passesDetailFilters(product, filters, kept)) : passesDetailFilters(row, filters, kept)
      if (!passes) return false
    }
    return passesSearch(row, filters, needle)
  })
}

export const groupedRows = (all: readonly ProductSummary[], filters: ProductFilters): CatalogueRow[] => filterGrouped(groupCatalogue(all), all, filters)

// The lists of the tabs, built once per loaded list.
export function catalogueLists(all: readonly ProductSummary[]) {
  const active = all.filter((product) => product.active).map(productRow)
  return {
    grouped: groupCatalogue(all),
    active,
    variants: active.filter((product) => product.brandId > 0),
    inactive: all.filter((product) => !product.active).map(productRow),
  }
}

export type SortKey = 'description' | 'price' | 'costPrice' | 'category' | 'manufacturer' | 'department' | 'code'
export interface Sort {
  key: SortKey
  direction: 'asc' | 'desc'
}

const isEmpty = (value: unknown): boolean => value === null || value === undefined || value === ''

const sortedLists = new WeakMap<readonly unknown[], Map<string, unknown[]>>()

// Ascending or descending; empty values last either way; text compared
// without regard to case. A list sorted once by a key is kept, so a list
// sorted before filtering costs nothing per keystroke.
export function sortRows<Row>(rows: readonly Row[], sort: Sort | null): Row[] {
  if (sort === null) return [...rows]
  const id = `${sort.key}:${sort.direction}`
  const known = sortedLists.get(rows)?.get(id)
  if (known) return known as Row[]
  const sign = sort.direction === 'asc' ? 1 : -1
  const keyed = rows.map((row) => {
    const value = (row as Record<string, unknown>)[sort.key]
    return { row, value: typeof value === 'string' ? value.toLowerCase() : value }
  })
  keyed.sort((a, b) => {
    const emptyA = isEmpty(a.value)
    const emptyB = isEmpty(b.value)
    if (emptyA || emptyB) return emptyA === emptyB ? 0 : emptyA ? 1 : -1
    if (typeof a.value === 'number' && typeof b.value === 'number') return (a.value - b.value) * sign
    const left = String(a.value)
    const right = String(b.value)
    return (left < right ? -1 : left > right ? 1 : 0) * sign
  })
  const sorted = keyed.map((entry) => entry.row)
  const cache = sortedLists.get(rows) ?? new Map<string, unknown[]>()
  cache.set(id, sorted)
  sortedLists.set(rows, cache)
  return sorted
}

// The header click: a new column sorts ascending, the same one reverses.
export const nextSort = (current: Sort | null, key: SortKey): Sort =>
  current?.key === key ? { key, direction: current.direction === 'asc' ? 'desc' : 'asc' } : { key, direction: 'asc' }

const yesNo = (flag: boolean): string => (flag ? 'Yes' : 'No')

export const ProductsCsvName = 'products.csv'

// The catalogue's export; the cost column only for a user who may see costs.
export function productsCsvRows(products: readonly ProductSummary[], canSeeCost: boolean): (string | number)[][] {
  const cost = <T,>(cell: T): T[] => (canSeeCost ? [cell] : [])
  return [
    ['Code', 'Name', 'Category', 'Price', ...cost('Cost Price'), 'Markup %', 'Active', 'Taxable'],
    ...products.map((product) => [product.code, product.description, product.category, product.price, ...cost(product.costPrice), product.markup, yesNo(product.active), yesNo(product.taxable)]),
  ]
}
