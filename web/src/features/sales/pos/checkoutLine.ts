// What the checkout reads of a cart line and of the chosen customer.

export interface CheckoutLine {
  id: number | string
  itemId?: number | string | null
  type?: number | string | null
  isCombo?: boolean
  name?: string | null
  description?: string | null
  quantity: number
  price: number
  sellingPrice?: number | null
  effectivePrice?: number | null
  discountAmount?: number | null
  percentDiscount?: number | null
  bulkPurchaseSavings?: number | null
  taxable?: boolean
  watched?: boolean
  costPrice?: number | null
  priceAdjusted?: boolean
  wholesaleId?: number | null
  wholesaleQuantity?: number | null
  comboItems?: readonly { productId?: number | string; id?: number | string; quantity: number; name?: string; price?: number }[]
  currentStock?: number | null
  totalStock?: number | null
}

export interface SaleCustomer {
  id: number | string
  name: string
  emailAddress?: string
  balance?: number
  creditLimit?: number
  isTaxExempt?: boolean
  loyaltyBalance?: number
}

export const isCashCustomer = (customer: SaleCustomer | null): boolean => customer === null || String(customer.id) === '0'
export const lineName = (line: CheckoutLine): string => line.name ?? line.description ?? ''
export const isCombo = (line: CheckoutLine): boolean => line.isCombo === true || line.type === 'Combo'
