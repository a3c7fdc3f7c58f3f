export interface ServiceFormValues {
  code: string
  description: string
  departmentId: string
  cost: string
  price: string
  active: boolean
  taxable: boolean
  online: boolean
  products: { productId: number; code: string; description: string; quantity: string; allowFractions: boolean }[]
}

export type ServiceErrors = Partial<Record<'code' | 'description' | 'departmentId' | 'cost' | 'price', string>>

export function validateService(values: ServiceFormValues): ServiceErrors {
  const errors: ServiceErrors = {}
  if (values.code.trim() === '') errors.code = 'Code is required'
  if (values.description.trim() === '') errors.description = 'Description is required'
  if (values.departmentId === '') errors.departmentId = 'Department is required'
  if (Number(values.cost) < 0) errors.cost = 'Cost cannot be negative'
  if (Number(values.price) < 0) errors.price = 'Price cannot be negative'
  return errors
}

// An attached product's least quantity: 0.001 when it allows fractions, else 1.
export const leastQuantity = (allowFractions: boolean): number => (allowFractions ? 0.001 : 1)
