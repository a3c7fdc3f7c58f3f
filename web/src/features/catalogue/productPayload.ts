import type { ProductFlags } from './productRecords.ts'

// What the product form hands over: texts as typed, ids as chosen.
export interface ProductInput extends Partial<Omit<ProductFlags, 'roomConsumable' | 'active'>> {
  code: string
  description: string
  genericName?: string | null
  globalDescription?: string | null
  productDetails?: string | null
  price?: string | number | null
  cost?: string | number | null
  costPrice?: string | number | null
  markup?: string | number | null
  reorderLevel?: string | number | null
  orderQuantity?: string | number | null
  recurringQty?: string | number | null
  unit?: string | null
  manufacturerId?: string | number | null
  categoryId?: string | number | null
  brandId?: string | number | null
  expenseCategoryId?: string | number | null
  tagItemIds?: readonly number[]
  openingStock?: number
}

export interface ProductPayload extends Omit<ProductFlags, 'roomConsumable' | 'active'> {
  productId?: number
  code: string
  description: string
  genericName: string
  globalDescription: string | null
  productDetails: string | null
  price: number
  cost: number
  markup: number
  reorderLevel: number
  orderQuantity: number
  recurringQty: number
  unit: string
  manufacturerId: number
  categoryId: number
  brandId: number | string | null
  expenseCategoryId: number | null
  tagItemIds?: number[]
  openingStock?: number
}

const present = (value: string | number | null | undefined): value is string | number => value !== null && value !== undefined && String(value).trim() !== ''

const numberOr = <T,>(value: string | number | null | undefined, otherwise: T): number | T => {
  if (!present(value)) return otherwise
  const number = Number(value)
  return Number.isFinite(number) ? number : otherwise
}

const textOrNull = (value: string | null | undefined): string | null => (value === null || value === undefined || value.trim() === '' ? null : value.trim())

// The body of a create (no id) or an update (`productId`).
export function productPayload(input: ProductInput, productId?: number): ProductPayload {
  const payload: ProductPayload = {
    code: input.code.trim(),
    description: input.description.trim(),
    genericName: input.genericName?.trim() ?? '',
    globalDescription: textOrNull(input.globalDescription),
    productDetails: textOrNull(input.productDetails),
    price: numberOr(input.price, 0),
    cost: numberOr(present(input.cost) ? input.cost : input.costPrice, 0),
    markup: numberOr(input.markup, 0),
    reorderLevel: numberOr(input.reorderLevel, 0),
    orderQuantity: numberOr(input.orderQuantity, 0),
    recurringQty: numberOr(input.recurringQty, 0),
    unit: input.unit?.trim() ? input.unit.trim() : 'Each',
    manufacturerId: numberOr(input.manufacturerId, 0),
    categoryId: numberOr(input.categoryId, 0),
    brandId: present(input.brandId) ? input.brandId : null,
    expenseCategoryId: numberOr(input.expenseCategoryId, null),
    allowFractions: input.allowFractions ?? false,
    taxable: input.taxable ?? false,
    watched: input.watched ?? false,
    online: input.online ?? false,
    rawMaterial: input.rawMaterial ?? false,
    produce: input.produce ?? false,
  }
  if (input.tagItemIds) payload.tagItemIds = [...input.tagItemIds]
  if (productId === undefined) {
    if (input.openingStock !== undefined) payload.openingStock = input.openingStock
  } else payload.productId = productId
  return payload
}

export interface ServiceInput {
  code: string
  description: string
  departmentId: string | number | null
  cost: string | number
  price: string | number
  active: boolean
  taxable: boolean
  online: boolean
  products: readonly { productId: number; quantity: number }[]
}

export const servicePayload = (input: ServiceInput) => ({
  code: input.code.trim(),
  description: input.description.trim(),
  departmentId: numberOr(input.departmentId, 0),
  cost: numberOr(input.cost, 0),
  price: numberOr(input.price, 0),
  active: input.active,
  taxable: input.taxable,
  online: input.online,
  products: input.products.map(({ productId, quantity }) => ({ productId, quantity })),
})
