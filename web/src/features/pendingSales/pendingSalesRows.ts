import { saleReference, type OfflineSaleRecord } from '../../shared/offlineSales/offlineSaleRecord.ts'
import { dateTimeText, MissingText } from '../../shared/dates/dateTimeText.ts'
import { plural } from '../../shared/format/formatters.ts'
import type { SyncTotals } from '../../shared/offlineSales/offlineSalesQueue.ts'
import { entryCaptureDate, entryPositiveId } from '../../shared/offlineSales/serverQueueEntry.ts'

export type ServerEntry = Record<string, unknown>

export interface ServerFilters {
  date: string | null
  staffId: string | null
  outletId: string | null
  unmatched: boolean
}

export type QueueTab = 'device' | 'server'

export const LocalStatusText: Readonly<Record<string, string>> = { queued: 'Queued', syncing: 'Syncing', failed: 'Failed', conflict: 'Conflict' }
export const localStatusText = (status: unknown): string => (typeof status === 'string' ? (LocalStatusText[status] ?? 'Queued') : 'Queued')

const text = (value: unknown): string | null => (typeof value === 'string' && value !== '' ? value : typeof value === 'number' ? String(value) : null)
const member = (value: unknown, name: string): unknown => (typeof value === 'object' && value !== null ? (value as Record<string, unknown>)[name] : undefined)
const count = (value: unknown): number => (typeof value === 'number' && Number.isFinite(value) ? value : 0)

// The screen's state in its address.
export function queueView(search: URLSearchParams): { tab: QueueTab; filters: ServerFilters } {
  const tab = search.get('tab') === 'server' ? 'server' : 'device'
  const given = (name: string): string | null => (tab === 'server' && (search.get(name) ?? '') !== '' ? search.get(name) : null)
  return { tab, filters: { date: given('date'), staffId: given('staffId'), outletId: given('outletId'), unmatched: tab === 'server' && search.get('unmatched') === '1' } }
}

// The sales still only on this device: those the service has not yet secured.
export function deviceRecords(records: readonly OfflineSaleRecord[], securedReferences: readonly string[]): OfflineSaleRecord[] {
  const secured = new Set(securedReferences)
  return records.filter((record) => !secured.has(saleReference(record)))
}

export const isFailedRecord = (record: OfflineSaleRecord): boolean => record.status === 'failed' || record.status === 'conflict'

export function localCashier(record: OfflineSaleRecord): { cashier: string; device: string } {
  const payload = record.requestPayload
  return {
    cashier: text(member(payload.offlineCapturedBy, 'username')) ?? 'Unknown',
    device: text(member(payload.device, 'description')) ?? 'Unknown device',
  }
}

export const serverReceipt = (entry: ServerEntry): string => text(entry.receiptNumber) ?? text(entry.salesId) ?? MissingText
export function serverDate(entry: ServerEntry): string {
  if (text(entry.capturedAt) !== null) return dateTimeText(entry.capturedAt)
  const created = dateTimeText(entry.createdAt)
  return created === MissingText ? MissingText : `${created} (received)`
}
export const serverAttempts = (entry: ServerEntry): number => count(entry.attemptCount)

export function retryPolicyText(entry: ServerEntry): string {
  if (entry.automaticRetryPaused === true) return 'Manual review — automatic retry paused'
  if (entry.automaticRetryPaused === false) return 'Automatic retry scheduled'
  return 'Retry policy unavailable'
}

export const lastErrorText = (entry: ServerEntry): string => text(entry.lastError)?.slice(0, 160) ?? 'Awaiting completion'

export const captureDate = (entry: ServerEntry): string | null => entryCaptureDate(entry.capturedAt)

const positiveId = (value: unknown): string | null => {
  const id = entryPositiveId(value)
  return id === null ? null : String(id)
}
export const entryCashier = (entry: ServerEntry): string | null => positiveId(entry.capturedById)
export const entryOutlet = (entry: ServerEntry): string | null => positiveId(entry.storeId)

export function filterServer(entries: readonly ServerEntry[], filters: ServerFilters): ServerEntry[] {
  if (filters.unmatched) return entries.filter((entry) => captureDate(entry) === null || entryCashier(entry) === null || entryOutlet(entry) === null)
  return entries.filter(
    (entry) =>
      (filters.date === null || captureDate(entry) === filters.date) &&
      (filters.staffId === null || entryCashier(entry) === filters.staffId) &&
      (filters.outletId === null || entryOutlet(entry) === filters.outletId),
  )
}

// The line naming the active filters, null without any.
export function filterSummary(entries: readonly ServerEntry[], filters: ServerFilters): string | null {
  if (filters.unmatched) return 'Showing sales with missing cashier, capture-date or outlet details.'
  const parts: string[] = []
  if (filters.date !== null) parts.push(`Capture date: ${filters.date}`)
  if (filters.staffId !== null) {
    const named = entries.find((entry) => entryCashier(entry) === filters.staffId && text(entry.capturedBy) !== null)
    parts.push(`Cashier: ${named ? String(text(named.capturedBy)) : filters.staffId}`)
  }
  if (filters.outletId !== null) parts.push(`Outlet: ${filters.outletId}`)
  return parts.length > 0 ? parts.join(' · ') : null
}

// What "Sync All" did, in the cashier's words.
export function syncAllText(totals: SyncTotals | null): { tone: 'success' | 'warning'; text: string } {
  if (totals === null) return { tone: 'warning', text: 'No upload ran: another upload is still running, or the sign-in has ended. Try again in a moment.' }
  if (totals.results.length === 0) return { tone: 'success', text: 'No sale was waiting to upload.' }
  if (totals.failed === 0) return { tone: 'success', text: `Uploaded ${plural(totals.successful, 'sale')}.` }
  const kept = `${plural(totals.failed, 'sale')} could not be uploaded and ${totals.failed === 1 ? 'stays' : 'stay'} on this device; they are tried again later.`
  return { tone: 'warning', text: totals.successful === 0 ? kept : `Uploaded ${plural(totals.successful, 'sale')}. ${kept}` }
}
