import { settings } from '../../platform/config/settings.ts'
import type { SettingsDocument } from '../../platform/settings/settingsCatalog.ts'
import { textOf } from '../../platform/storage/storedRow.ts'
import type { ReferenceValues } from './eligibility.ts'

// One entry of the sales catalogue, built from one row of the service's column
// table by column name.
export interface SalesProduct extends ReferenceValues {
  id: string
  itemId: number
  type: number
  universalId: string
  code: string
  sku: string
  description: string
  name: string
  genericName: string
  // Searched at the till; empty when the service sends none.
  barcode: string
  productType: string
  unit: string
  costPrice: number
  sellingPrice: number
  price: number
  quantity: number
  currentStock: number
  totalQuantity: number
  totalStock: number
  packedQuantity: number
  wholesaleId: number
  wholesaleQuantity: number
  allowFractions: boolean
  taxable: boolean
  watched: boolean
  isRemoved: boolean
  inStock: boolean
  // The service sent a selling price that is not a number (text, or beyond
  // any number): the product shows 0 but cannot be sold.
  unreadablePrice?: true
  legacyImage: string
  image: string
}

type Row = Record<string, unknown>

const present = (value: unknown): boolean => value !== null && value !== undefined && value !== ''
const numberOr = (value: unknown, fallback: number): number => {
  const number = Number(value)
  return present(value) && Number.isFinite(number) ? number : fallback
}
const integerOr = (value: unknown, fallback: number): number => Math.trunc(numberOr(value, fallback))
const flag = (value: unknown): boolean => value === true || value === '1' || value === 1

// The highest unit price the till takes: far above any real price, and low
// enough that an amount in minor units stays an exact integer.
export const MaxSellingPrice = 1e12

export const isSellablePrice = (value: unknown): value is number => typeof value === 'number' && Number.isFinite(value) && value >= 0 && value <= MaxSellingPrice

// Whether the till may sell the product at its own price.
export const hasSellablePrice = (product: SalesProduct): boolean =>
  product.unreadablePrice !== true && isSellablePrice(product.sellingPrice) && isSellablePrice(product.price)

export function isResolvedAddress(address: string): boolean {
  return /^(https?:|data:|blob:)/i.test(address) || address.startsWith('/')
}

export function productImageBase(document: SettingsDocument | null): string | null {
  const urls = (document?.baseUrls ?? {}) as Record<string, unknown>
  const base = urls.productImage ?? urls.ProductImage
  return typeof base === 'string' && base !== '' ? base : null
}

export function productInitials(...names: string[]): string {
  const source = names.find((name) => name.trim() !== '') ?? 'Product'
  const words = source
    .split(/\s+/)
    .map((word) => word.replace(/^[^\p{L}]+/u, ''))
    .filter((word) => word !== '')
  if (words.length === 0) return 'P'
  const initials = words.length === 1 ? words[0].slice(0, 2) : `${words[0].charAt(0)}${words[1].charAt(0)}`
  return initials.toUpperCase()
}

export const placeholderImage = (initials: string): string =>
  `${settings.placeholderImageUrl}/500x500?text=${encodeURIComponent(initials)}`

const isPlaceholder = (address: string): boolean => address.startsWith(`${settings.placeholderImageUrl}/`)

function imagesOf(row: Row, base: string | null, names: string[]): Pick<SalesProduct, 'imageFileName' | 'legacyImage' | 'image'> {
  const url = textOf(row.ImageUrl)
  const imageFileName = [textOf(row.ImageFileName), textOf(row.ProductImageFileName), url !== '' && !isResolvedAddress(url) ? url : ''].find((name) => name !== '') ?? ''
  const legacyImage = textOf(row.Image) || (url !== '' && isResolvedAddress(url) ? url : '')
  const own = textOf(row.image)
  let image: string
  if (imageFileName !== '' && base !== null) {
    image = isResolvedAddress(imageFileName) ? imageFileName : `${base.replace(/\/+$/, '')}/${imageFileName.replace(/^\/+/, '')}`
  } else if (legacyImage !== '') image = legacyImage
  else if (own !== '' && !isPlaceholder(own)) image = own
  else image = placeholderImage(productInitials(...names))
  return { imageFileName, legacyImage, image }
}

export function productFromRow(row: Row, imageBase: string | null): SalesProduct {
  const itemId = integerOr(row.ItemId, 0)
  const type = integerOr(row.Type, 1)
  const given = [row.Id, row.ID, row.id].find(present)
  const code = textOf(row.Code)
  const description = textOf(row.Description)
  const genericName = textOf(row.GenericName)
  const sellingPrice = numberOr(row.SellingPrice, 0)
  const quantity = numberOr(row.Quantity, 0)
  const totalQuantity = numberOr(row.TotalQuantity, 0)
  return {
    id: given === undefined ? `${String(type)}-${String(itemId)}` : textOf(given),
    itemId,
    type,
    universalId: textOf(row.UniversalId),
    code,
    sku: code,
    description,
    name: description,
    genericName,
    barcode: textOf(row.Barcode),
    productType: textOf(row.ProductType),
    unit: textOf(row.Unit),
    costPrice: numberOr(row.CostPrice, 0),
    sellingPrice,
    price: sellingPrice,
    quantity,
    currentStock: quantity,
    totalQuantity,
    totalStock: totalQuantity,
    packedQuantity: numberOr(row.PackedQuantity, 0),
    manufacturerId: integerOr(row.ManufacturerId, 0),
    manufacturer: textOf(row.Manufacturer),
    categoryId: integerOr(row.CategoryId, 0),
    category: textOf(row.Category),
    departmentId: integerOr(row.DepartmentId, 0),
    department: textOf(row.Department),
    wholesaleId: integerOr(row.WholesaleId, 0),
    wholesaleQuantity: numberOr(row.WholesaleQuantity, 1),
    allowFractions: flag(row.AllowFractions),
    taxable: flag(row.Taxable),
    watched: flag(row.Watched),
    isRemoved: flag(row.IsRemoved),
    inStock: quantity > 0,
    ...(present(row.SellingPrice) && !Number.isFinite(Number(row.SellingPrice)) ? { unreadablePrice: true as const } : {}),
    ...imagesOf(row, imageBase, [description, genericName, description]),
  }
}
