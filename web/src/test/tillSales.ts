// A sale as the fake service's other areas read it from the one store the
// till's sales go into: the refund lookup, the cash control and the reports.
export interface TillSaleLine {
  stockId: number
  productId: number
  description: string
  quantity: number
  unitPrice: number
  percentDiscount: number
  // What one unit cost the business when it was sold, and where the catalogue
  // placed the product then; null when the service does not know the product.
  unitCost: number | null
  category: string | null
  department: string | null
  manufacturer: string | null
}

// What the catalogue held of a line's product when it was sold.
export type SoldProduct = Pick<TillSaleLine, 'unitCost' | 'category' | 'department' | 'manufacturer'>

export interface TillSale {
  receiptNo: string
  journalId: number
  // When it was made, as an ISO date and time.
  date: string
  cashierName: string | null
  // Where it was sold, by the names the service gives them; null when it was not told.
  storeName: string | null
  // The store it was sold from, whose stock a refund of it returns to; null when it was not told.
  storeId: number | null
  outletName: string | null
  deviceName: string | null
  customerName: string
  lines: TillSaleLine[]
  // Payment types as the sale request carries them: 0 cash, 2 card, 3 credit, 4 bank.
  payments: { type: number; amount: number }[]
}

export type TillSales = () => readonly TillSale[]

export const PaymentType = { cash: 0, card: 2, credit: 3, bank: 4 } as const

const PaymentNames: Readonly<Record<number, string>> = { 0: 'Cash', 2: 'Card', 3: 'Credit', 4: 'Bank' }
export const paymentName = (type: number): string => PaymentNames[type] ?? 'Other'

export const paidBy = (sale: TillSale, type: number): number =>
  sale.payments.filter((payment) => payment.type === type).reduce((sum, payment) => sum + payment.amount, 0)

export const saleTotal = (sale: TillSale): number => sale.payments.reduce((sum, payment) => sum + payment.amount, 0)

// A refund paid out, as the cash control reads it: by which user, on which day, whether in cash, and how much.
export interface PaidRefund {
  paidById: number | null
  date: string
  cash: boolean
  amount: number
}
