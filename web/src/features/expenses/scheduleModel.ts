import type { ExpenseDraft } from './expenseForm.ts'
import { newDraft } from './expenseForm.ts'

export const ScheduleStatusNames: Readonly<Record<number, string>> = { 0: 'Active', 1: 'Suspended', 2: 'Stopped' }
export const LogStatusNames: Readonly<Record<number, string>> = { 0: 'Posted', 1: 'Failed', 2: 'Pending', 3: 'Skipped' }
export const PendingLog = 2

export type ScheduleAction = 'suspend' | 'stop' | 'resume'

// What may be done to a schedule in its state: a stopped one is done with.
export function allowedActions(status: number): ScheduleAction[] {
  if (status === 0) return ['suspend', 'stop']
  if (status === 1) return ['resume', 'stop']
  return []
}

export const statusAfter = (action: ScheduleAction): number => (action === 'suspend' ? 1 : action === 'stop' ? 2 : 0)

const camel = (key: string): string => key.charAt(0).toLowerCase() + key.slice(1)

// The held request of a log, its member names in lower camel case all the way down.
export function camelCased(value: unknown): unknown {
  if (Array.isArray(value)) return value.map(camelCased)
  if (typeof value !== 'object' || value === null) return value
  return Object.fromEntries(Object.entries(value).map(([key, member]) => [camel(key), camelCased(member)]))
}

const parsed = (payload: unknown): Record<string, unknown> | null => {
  let value: unknown = payload
  if (typeof payload === 'string') {
    try {
      value = JSON.parse(payload)
    } catch {
      return null
    }
  }
  const cased = camelCased(value)
  return typeof cased === 'object' && cased !== null && !Array.isArray(cased) ? (cased as Record<string, unknown>) : null
}

const text = (value: unknown): string => (typeof value === 'string' ? value : typeof value === 'number' ? String(value) : '')
const idText = (value: unknown): string => (typeof value === 'number' && value > 0 ? String(value) : typeof value === 'string' && value !== '' && value !== '0' ? value : '')

// The form a pending run is reviewed in, filled from the request it holds; null when it cannot be read.
export function logDraft(payload: unknown, runDate: string): ExpenseDraft | null {
  const request = parsed(payload)
  if (request === null) return null
  const items = Array.isArray(request.items) ? (request.items as Record<string, unknown>[]) : []
  const day = (text(request.date) || runDate).slice(0, 10)
  return {
    ...newDraft('general', day, idText(request.outletId)),
    transactorId: idText(request.transactorId),
    paymentMode: Number(request.paymentMode ?? 0) || 0,
    paymentAccountId: idText(request.paymentAccountId),
    expenseAccountId: idText(request.expenseAccountId),
    receiptNo: text(request.receiptNo),
    remarks: text(request.remarks),
    lines: items.map((item, index) => ({ key: index + 1, itemId: idText(item.itemId), cost: text(item.cost), quantity: text(item.quantity ?? 1), stockId: typeof item.stockId === 'number' ? item.stockId : null })),
  }
}
