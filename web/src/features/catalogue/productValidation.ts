import type { ProductFlags } from './productRecords.ts'
import { markedUpPrice } from '../../shared/money/index.ts'

export interface ProductFormValues extends Omit<ProductFlags, 'roomConsumable' | 'active'> {
  code: string
  description: string
  genericName: string
  productDetails: string
  price: string
  cost: string
  markup: string
  reorderLevel: string
  orderQuantity: string
  recurringQty: string
  unit: string
  categoryId: string
  manufacturerId: string
}

export const NewProductValues: ProductFormValues = {
  code: '',
  description: '',
  genericName: '',
  productDetails: '',
  price: '0',
  cost: '0',
  markup: '0',
  reorderLevel: '0',
  orderQuantity: '0',
  recurringQty: '0',
  unit: 'PCS',
  categoryId: '',
  manufacturerId: '',
  allowFractions: false,
  taxable: false,
  watched: false,
  online: false,
  rawMaterial: false,
  produce: false,
}

export type ProductErrors = Partial<Record<keyof ProductFormValues, string>>

// Every message at once, each beside its field; the price only on create.
export function validateProduct(values: ProductFormValues, creating: boolean): ProductErrors {
  const errors: ProductErrors = {}
  if (values.code.trim() === '') errors.code = 'Code is required'
  if (values.description.trim() === '') errors.description = 'Description is required'
  if (creating && (values.price.trim() === '' || !(Number(values.price) >= 0))) errors.price = 'Valid price is required'
  if (values.unit.trim() === '') errors.unit = 'Unit is required'
  if (values.categoryId === '') errors.categoryId = 'Category is required'
  if (values.manufacturerId === '') errors.manufacturerId = 'Manufacturer is required'
  return errors
}

// Cost or markup typed: with a cost above 0 and a numeric markup the price
// follows, with two decimals.
export function withDerivedPrice(values: ProductFormValues): ProductFormValues {
  const cost = Number(values.cost)
  const markup = Number(values.markup)
  if (!(cost > 0) || values.markup.trim() === '' || !Number.isFinite(markup)) return values
  return { ...values, price: markedUpPrice(cost, markup).toFixed(2) }
}
