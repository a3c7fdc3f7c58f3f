import { momentOf } from '../dates/calendarDay.ts'
import { quantityText } from '../format/formatters.ts'
import { readNumber, type OperationRow } from './operationReplies.ts'

const present = (value: unknown): value is string | number => (typeof value === 'string' && value !== '') || typeof value === 'number'

// A row is known by its id, else its store, else its product.
export function rowIdentity(row: OperationRow): string {
  const id = [row.id, row.storeId, row.productId].find(present)
  return id === undefined ? '' : String(id)
}

export function rowLabel(row: OperationRow): string {
  const label = [row.name, row.storeName, row.fullName, row.description, row.code].find(present)
  return label === undefined ? `#${rowIdentity(row)}` : String(label)
}

const None = '—'

const grouped = new Intl.NumberFormat('en-US', { minimumFractionDigits: 2, maximumFractionDigits: 2 })

export function moneyCell(value: unknown): string {
  if (!present(value)) return None
  const amount = Number(value)
  return Number.isFinite(amount) ? grouped.format(amount) : None
}

// The first quantity the row holds; one the service sent unreadable ("1e309",
// "abc") is the dash like a missing one.
export function quantityCell(...values: unknown[]): string {
  const number = readNumber(values.find(present))
  return number === null ? None : quantityText(number)
}

export function dateCell(value: unknown): string {
  if (!present(value)) return None
  const date = momentOf(String(value))
  return Number.isNaN(date.getTime()) ? None : date.toLocaleDateString()
}

const PurchaseOrderStatuses: Record<number, string> = { 0: 'Draft', 1: 'Pending', 2: 'Completed', 3: 'Cancelled' }

export function purchaseOrderStatus(value: unknown): string {
  if (!present(value)) return None
  return PurchaseOrderStatuses[Number(value)] ?? String(value)
}

// A plain cell of a selectable table: text as it is, else "—".
export function plainCell(value: unknown): string {
  return typeof value === 'string' || typeof value === 'number' || typeof value === 'boolean' ? (value === '' ? None : String(value)) : None
}

// The selection of a table after one row's tick box changed.
export function toggled(selected: ReadonlySet<string>, identity: string, on: boolean): ReadonlySet<string> {
  const next = new Set(selected)
  if (on) next.add(identity)
  else next.delete(identity)
  return next
}
