import { readNumber } from '../../shared/inventoryOperations/operationReplies.ts'

// A transfer as the service sends it, read once into one shape: the several
// names a member may come under are settled here and nowhere else.

export type TransferState = 'received' | 'in-transit' | 'initiated'

export interface TransferItem {
  code: string
  description: string
  unit: string
  store: string
  type: string
  typeId: number | null
  stockIn: number
  stockOut: number
  quantity: number
  costPrice: number
  department: string
  category: string
  manufacturer: string
}

export interface Transfer {
  id: string
  movementNo: string
  fromStore: string
  fromOutletId: string
  fromOutletName: string
  toStore: string
  toOutletId: string
  toOutletName: string
  statusId: number | null
  state: TransferState
  enteredOn: string | null
  staff: string
  receivedBy: string
  receivedOn: string | null
  totalValue: number
  totalQuantity: number
  totalItems: number
  items: TransferItem[]
}

type Loose = Record<string, unknown>

const isRecord = (value: unknown): value is Loose => typeof value === 'object' && value !== null && !Array.isArray(value)
const textOf = (...values: unknown[]): string => {
  const found = values.find((value): value is string | number => (typeof value === 'string' && value.trim() !== '') || typeof value === 'number')
  return found === undefined ? '' : String(found)
}
const dateOf = (...values: unknown[]): string | null => textOf(...values) || null
const numberOf = (...values: unknown[]): number => values.map(readNumber).find((value) => value !== null) ?? 0

// A status text says more than the id: "completed"/"received" are received,
// "sent", "pending" and "in-transit" in transit, anything else initiated.
export function stateOfText(text: string): TransferState {
  const word = text.trim().toLowerCase()
  if (word === 'completed' || word === 'received') return 'received'
  if (['sent', 'pending', 'in-transit', 'intransit'].includes(word)) return 'in-transit'
  return 'initiated'
}

function stateOf(status: unknown, statusId: number | null): TransferState {
  if (typeof status === 'string' && status.trim() !== '') return stateOfText(status)
  if (statusId === 1) return 'received'
  if (statusId === 0) return 'in-transit'
  return 'initiated'
}

export const StateLabels: Record<TransferState, string> = { received: 'Completed', 'in-transit': 'In Transit', initiated: 'Initiated' }

function itemOf(row: Loose): TransferItem {
  return {
    code: textOf(row.code),
    description: textOf(row.description),
    unit: textOf(row.unit),
    store: textOf(row.store, row.storeName),
    type: textOf(row.type),
    typeId: readNumber(row.typeId),
    stockIn: numberOf(row.stockIn),
    stockOut: numberOf(row.stockOut),
    quantity: numberOf(row.quantity),
    costPrice: numberOf(row.costPrice),
    department: textOf(row.department),
    category: textOf(row.category),
    manufacturer: textOf(row.manufacturer),
  }
}

const itemsOf = (value: unknown): TransferItem[] => (Array.isArray(value) ? value.filter(isRecord).map(itemOf) : [])

export function transferOf(row: Loose): Transfer {
  const statusId = readNumber(row.statusId)
  return {
    id: textOf(row.moveId, row.id, row.transferId),
    movementNo: textOf(row.movementNo),
    fromStore: textOf(row.fromStore),
    fromOutletId: textOf(row.fromOutletId),
    fromOutletName: textOf(row.fromOutletName),
    toStore: textOf(row.toStore),
    toOutletId: textOf(row.toOutletId),
    toOutletName: textOf(row.toOutletName),
    statusId,
    state: stateOf(row.status, statusId),
    enteredOn: dateOf(row.enteredOn, row.transferDate),
    staff: textOf(row.staff, row.createdBy),
    receivedBy: textOf(row.receivedBy, row.received),
    receivedOn: dateOf(row.receivedOn, row.completedOn, row.updatedOn, row.receivedDate),
    totalValue: numberOf(row.totalValue),
    totalQuantity: numberOf(row.totalQuantity),
    totalItems: numberOf(row.totalItems),
    items: itemsOf(row.items),
  }
}

// A transfer's own items call: a list, or its `data`.
export const transferItemsOf = (reply: unknown): TransferItem[] => itemsOf(isRecord(reply) ? reply.data : reply)

// The list: the rows of a list, or of its `data`; anything else is none.
export function transfersOf(reply: unknown): Transfer[] {
  const rows: unknown = Array.isArray(reply) ? reply : isRecord(reply) ? reply.data : null
  return Array.isArray(rows) ? rows.filter(isRecord).map(transferOf) : []
}

// The detail may come wrapped as `transfer` beside its items, summary and
// audit; what those say is laid over the transfer's own members.
export function transferDetailOf(reply: unknown): Transfer {
  const body = isRecord(reply) && isRecord(reply.data) ? reply.data : reply
  if (!isRecord(body)) return transferOf({})
  if (!isRecord(body.transfer)) return transferOf(body)
  const summary = isRecord(body.summary) ? body.summary : {}
  const audit = isRecord(body.audit) ? body.audit : {}
  const own = body.transfer
  return transferOf({
    ...own,
    items: Array.isArray(body.items) ? body.items : own.items,
    totalItems: summary.totalItems ?? own.totalItems,
    totalQuantity: summary.totalQuantity ?? own.totalQuantity,
    createdBy: audit.createdBy,
    staff: own.staff ?? audit.createdBy,
    enteredOn: own.enteredOn ?? audit.createdOn,
    receivedBy: own.receivedBy ?? audit.receivedBy,
    receivedOn: own.receivedOn ?? audit.receivedOn,
  })
}

// The movements a post created: their numbers and ids.
export function postedMovementsOf(reply: unknown): { movementNo: string; id: string }[] {
  const rows: unknown = Array.isArray(reply) ? reply : isRecord(reply) ? (reply.data ?? reply.movements ?? [reply]) : []
  return (Array.isArray(rows) ? rows : []).filter(isRecord).map((row) => ({ movementNo: textOf(row.movementNo), id: textOf(row.moveId, row.id, row.transferId) }))
}

const TransferOutType = 9

// The items that left: those marked "Transfer Out" or with stock out, else every item.
export function outgoingItems(items: readonly TransferItem[]): TransferItem[] {
  const out = items.filter((item) => item.typeId === TransferOutType || item.type === 'Transfer Out' || item.stockOut > 0)
  return out.length > 0 ? out : [...items]
}

// What an item moved: its stock out, else its quantity.
export const movedQuantity = (item: { stockOut: number; quantity: number }): number => (item.stockOut > 0 ? item.stockOut : item.quantity)
