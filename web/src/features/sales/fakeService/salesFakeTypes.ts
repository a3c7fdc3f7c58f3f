import type { FakeProduct } from './fakeCatalogue.ts'
import type { Documents } from './fakeDocuments.ts'
import type { SalesBook } from './fakeSalesBook.ts'
import type { StockBook } from '../../../test/business/stockBook.ts'

// What the selling side of the fake business service is and what it is asked.

export interface SalesFakeRequest {
  method: string
  path: string
  query: URLSearchParams
  body: string
  // Header names in lower case.
  headers?: Readonly<Record<string, string>>
}

export type SalesOutcome =
  | { kind: 'answer'; status: number; body: unknown; problem: boolean; delayMs: number }
  // Close the connection without an answer.
  | { kind: 'drop'; delayMs: number }

// A fault on one route ("POST /sales", or a pattern such as
// "GET /sales/receipts/:receiptNo/print-data"): a status with problem details,
// a dropped connection, a delay before the normal answer, or the change applied
// and then the connection dropped (a lost reply). Once or always.
export interface SalesFault {
  status?: number
  body?: unknown
  drop?: boolean
  applyThenDrop?: boolean
  delayMs?: number
  times?: 'once' | 'always'
}

export interface LoggedSalesRequest {
  method: string
  path: string
  route: string
  query: Record<string, string>
  headers: Readonly<Record<string, string>>
  body: unknown
}

export interface SalesFake {
  products: FakeProduct[]
  // The business's stock book, when the till sells from it: its catalogue then
  // tells each product's stock in the asked store, and a sale takes from its
  // store. Without one each product keeps its own figure.
  stock: StockBook | null
  book: SalesBook
  documents: Documents
  stores: Record<string, unknown>[]
  priceProfiles: Record<string, unknown>[]
  agents: Record<string, unknown>[]
  priceLevels: { id: number; itemId: number; description: string; quantity: number; price: number }[]
  bankAccounts: Record<string, unknown>[]
  bankDeposits: Record<string, unknown>[]
  // Who may authorise a bank or card payment.
  supervisors: { username: string; password: string }[]
  // Receipts printed before this fake started, as the service prints them.
  printedReceipts: Record<string, unknown>[]
  requests: LoggedSalesRequest[]
  // The service's clock, epoch milliseconds.
  now: () => number
  staffName: (username: string) => string | null
  outletName: (businessId: string, outletId: string) => string | null
  seed: (count: number) => void
  sellFrom: (book: StockBook) => void
  changeProduct: (id: string, change: Partial<FakeProduct>) => void
  setFault: (route: string, fault: SalesFault | null) => void
  answer: (request: SalesFakeRequest) => SalesOutcome | undefined
}
