import { saysSomething } from '../../platform/api/apiError.ts'
import type { OfflineSaleRecord } from './offlineSaleRecord.ts'

export type Reply = Record<string, unknown>

export const asReply = (value: unknown): Reply | null =>
  typeof value === 'object' && value !== null && !Array.isArray(value) ? (value as Reply) : null

// Reply members come in camel case or upper camel case.
export function member(reply: Reply | null, name: string): unknown {
  if (!reply) return undefined
  return reply[name] ?? reply[name.charAt(0).toUpperCase() + name.slice(1)]
}

// Only a reply that names this very receipt number lets the record go.
export function isAcknowledged(reply: unknown, record: OfflineSaleRecord): boolean {
  const body = asReply(reply)
  const status = member(body, 'status')
  return (status === 'received' || status === 'completed') && member(body, 'offlineReceiptNo') === record.offlineReceiptNo
}

const text = (value: unknown): string | null => (typeof value === 'string' && value !== '' ? value : null)

// The words of a refused upload: the first error's message, the title, the
// message (a bare status word is none of these), else the status.
export function refusalText(status: number, body: unknown): string {
  const reply = asReply(body)
  const errors = member(reply, 'errors')
  const first = Array.isArray(errors) ? asReply(errors[0]) : null
  return [member(first, 'message'), member(reply, 'title'), member(reply, 'message')].find(saysSomething) ?? `HTTP ${String(status)}`
}

// The words of a batch result that did not acknowledge its sale.
export function rejectionText(result: unknown): string {
  const reply = asReply(result)
  return text(member(reply, 'error')) ?? text(member(reply, 'message')) ?? 'Sale was not accepted by the backend.'
}
