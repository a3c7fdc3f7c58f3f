import type { StockBook } from '../../test/business/stockBook.ts'
import type { RefundRow } from './refunds/refundLines.ts'
import type { UserNames } from '../../test/signedInUser.ts'
import type { SupplierRow } from '../../test/business/supplierRows.ts'

// What the fake business service keeps for stock posting: suppliers, posted
// purchases with their lines, the business's stock book they are received into, the stock each
// purchase left that can go back to its supplier and the returns recorded. `refuseStores` names stores whose next return is
// refused; `dropReplies` routes whose next answer is lost after the change.
export type SupplierReturnStock = Omit<RefundRow, 'id' | 'totalQuantity' | 'purchasedQuantity'> & { supplierId: number }

export interface RecordedReturn {
  stockId: number
  refundNo: string
  supplierId: number
  supplier: string
  storeId: number
  store: string
  productId: number
  description: string
  quantity: number
  unitCost: number
  remarks: string
  date: string
  uniqueReference: unknown
  pending: boolean
}

export interface FakeSupply {
  JournalId: number
  ReceiptNo: string
  TransactorId: number
  Transactor: string
  Date: string
  Amount: number
  Cash: number
  PaymentStatus: number
  DueDate: string | null
  Staff: string
  Store: string
  PointOfSale: string
  IsEdited?: boolean
}

export interface FakeSupplyItem {
  stockId?: number
  productId: number
  storeId: number
  quantity: number
  code?: string
  description?: string
  lastCostPrice?: number
  costPrice?: number
  sellingPrice?: number
  gross?: number
  net?: number
  expiryDate?: string
}

export interface RecordedPayment {
  paymentId: number
  supplierId: number
  supplyId: number | null
  storeId: number | null
  amount: number
  applied: number
  paymentMode: number
  uniqueReference: unknown
}

export interface PurchasingData {
  // The business's names for its users, for the records a signed-in user makes.
  userNames: UserNames
  // The business's suppliers, as its supplier list sends them (compressed rows of these members).
  suppliers: () => readonly SupplierRow[]
  stock: StockBook
  // The stores' names by id, as the purchases and the returns name them.
  storeNames: Record<number, string>
  supplies: FakeSupply[]
  supplyItems: Record<number, FakeSupplyItem[]>
  supplyTransfers: Record<number, Record<string, unknown>[]>
  // Payments recorded on purchases and in advance to suppliers.
  payments: RecordedPayment[]
  returnStock: SupplierReturnStock[]
  returns: RecordedReturn[]
  refuseStores: number[]
  dropReplies: string[]
  corrections: RecordedCorrection[]
  termsRequired: number[]
  wizard: WizardFakeData
  orders: FakeOrder[]
  suggestions: SuggestionFakeData
}

export interface RecordedCorrection {
  supplyId: number
  body: Record<string, unknown>
}

// A purchase the wizard posted, with the body it was posted with.
export interface PostedSupply {
  journalId: number
  receiptNo: string
  body: Record<string, unknown>
}

// What the product list tells of each product besides its stock.
export const ProductFields = ['ProductId', 'Code', 'Description', 'Unit', 'AllowFractions', 'Cost', 'Markup', 'Price', 'ReorderLevel'] as const
export type WizardProduct = Record<(typeof ProductFields)[number], unknown>

export interface WizardFakeData {
  products: WizardProduct[]
  // The stores whose stock the list carries, a column each.
  storeIds: number[]
  history: Record<number, Record<string, unknown>[]>
  posted: PostedSupply[]
  terms: Record<number, { isSOR: boolean; sorThresholdPercent: number | null; paymentDueDays: number | null }>
  savedTerms: { supplierId: number; body: Record<string, unknown> }[]
  // Supplier ids whose next terms save is refused.
  refuseTerms: number[]
}

// The purchase orders (purchase requisitions of the service).
export type FakeOrder = Record<string, unknown> & { orderId: number; orderNo: string; statusId: number; items: Record<string, unknown>[] }

// The order suggestions by stock space and by sales performance, with what each was asked.
export interface SuggestionFakeData {
  bySpace: Record<string, unknown>[]
  byPerformance: Record<string, unknown>[]
  asked: { by: 'space' | 'performance'; request: Record<string, unknown> }[]
}
