import { CartItemType } from '../salesModel.ts'
import type { SalesProduct } from '../salesProduct.ts'

// One line of the cart: the catalogue product plus what the cart adds to it.

export interface ComboItem {
  productId: number | string
  quantity: number
  name: string
  price: number
  // The component's stock when the combo was built, for the limit checks.
  type?: number
  currentStock?: number
  totalStock?: number
}

export interface CartLine {
  id: string
  productKey?: string
  itemId?: number | string | null
  type: number | 'Combo'
  description: string
  name: string
  code?: string
  unit?: string
  taxable?: boolean
  watched?: boolean
  costPrice?: number
  image?: string
  allowFractions?: boolean
  quantity: number
  price: number
  sellingPrice: number
  effectivePrice?: number
  recalledPrice?: number | null
  recalledProfileId?: number | null
  priceAdjusted?: boolean
  originalPrice?: number
  skipPriceLevels?: boolean
  discountAmount?: number
  percentDiscount?: number
  currentStock?: number
  totalStock?: number
  totalQuantity?: number
  wholesaleId?: number | null
  wholesaleQuantity?: number | null
  existingId?: number
  isCombo?: boolean
  comboItems?: ComboItem[]
  bulkPurchaseSavings?: number
}

export const RecalledType = { Proforma: 0, PreSale: 1, Layaway: 2 } as const

export interface RecalledDocument {
  invoiceId: number
  invoiceNo: string
  profileId: number
  storeId?: number | string | null
  store?: string | null
  typeId: number
  customerId?: number | string | null
  customer?: string | null
  layawayId?: number | null
  wholesale?: boolean
  _invoiceIds?: number[]
  _layawayIds?: number[]
}

export const ServiceType = CartItemType.SERVICES

export const isService = (line: { type?: unknown }): boolean => Number(line.type) === ServiceType
export const isComboLine = (line: Pick<CartLine, 'isCombo' | 'type'>): boolean => line.isCombo === true || line.type === 'Combo'
export const isWholesaleLine = (line: Pick<CartLine, 'wholesaleId'>): boolean => (line.wholesaleId ?? 0) > 0
export const lineName = (line: { description?: string; name?: string }): string => line.description || line.name || 'Item'
// The catalogue product a line was made from.
export const productKeyOf = (line: Pick<CartLine, 'productKey' | 'id'>): string => line.productKey ?? line.id

// What a catalogue product is counted by in combos and limits.
export const stockKeyOf = (item: { itemId?: number | string | null; id?: number | string }): string => String(item.itemId ?? item.id ?? '')

export function lineFromProduct(product: SalesProduct, quantity: number): CartLine {
  return {
    id: product.id,
    productKey: product.id,
    itemId: product.itemId,
    type: product.type,
    description: product.description,
    name: product.name || product.description,
    code: product.code,
    unit: product.unit,
    taxable: product.taxable,
    watched: product.watched,
    costPrice: product.costPrice,
    image: product.image,
    allowFractions: product.allowFractions,
    quantity,
    price: product.price,
    sellingPrice: product.sellingPrice,
    effectivePrice: product.sellingPrice,
    currentStock: product.currentStock,
    totalStock: product.totalStock,
    totalQuantity: product.totalQuantity,
    wholesaleId: product.wholesaleId > 0 ? product.wholesaleId : null,
    wholesaleQuantity: product.wholesaleQuantity,
    existingId: 0,
    discountAmount: 0,
  }
}
