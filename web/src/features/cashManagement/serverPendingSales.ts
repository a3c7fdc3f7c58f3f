import { useCallback, useEffect, useRef, useState } from 'react'
import { BusinessContext } from '../../platform/api/requestIdentity.ts'
import { OfflineQueueService } from '../../shared/offlineSales/offlineQueueService.ts'
import { entryCaptureDate, entryPositiveId } from '../../shared/offlineSales/serverQueueEntry.ts'

// One sale that the business service holds from an offline upload and has not posted yet.
export interface ServerPendingSale {
  id: string
  capturedAt: string | null
  capturedBy: string | null
  capturedById: number | null
  storeId: number | null
  amount: unknown
  receiptNumber: string | null
  salesId: string | null
  attemptCount: number
  lastError: string | null
}

const text = (value: unknown): string | null => (typeof value === 'string' && value.trim() !== '' ? value : typeof value === 'number' ? String(value) : null)
const number = (value: unknown): number | null => (value === null || value === undefined || value === '' || !Number.isFinite(Number(value)) ? null : Number(value))

export function readPendingSale(entry: unknown): ServerPendingSale {
  const record = (typeof entry === 'object' && entry !== null ? entry : {}) as Record<string, unknown>
  return {
    id: text(record.id) ?? '',
    capturedAt: text(record.capturedAt),
    capturedBy: text(record.capturedBy),
    capturedById: entryPositiveId(record.capturedById),
    storeId: entryPositiveId(record.storeId),
    amount: record.amount,
    receiptNumber: text(record.receiptNumber),
    salesId: text(record.salesId),
    attemptCount: number(record.attemptCount) ?? 0,
    lastError: text(record.lastError),
  }
}

export interface AmountSummary {
  count: number
  amount: number
  unknown: number
}

const knownAmount = (value: unknown): number | null => (typeof value === 'number' ? (Number.isFinite(value) ? value : null) : typeof value === 'string' && value.trim() !== '' && Number.isFinite(Number(value)) ? Number(value) : null)

export function amountSummary(entries: readonly ServerPendingSale[]): AmountSummary {
  let amount = 0
  let unknown = 0
  for (const entry of entries) {
    const known = knownAmount(entry.amount)
    if (known === null) unknown += 1
    else amount += known
  }
  return { count: entries.length, amount, unknown }
}

export interface PendingFilters {
  date: string
  staffId: number | null
  outletId: number | null
}


export const matchesFilters = (entry: ServerPendingSale, filters: PendingFilters): boolean =>
  entryCaptureDate(entry.capturedAt) === filters.date &&
  (filters.staffId === null || entry.capturedById === filters.staffId) &&
  (filters.outletId === null || entry.storeId === filters.outletId)

export const isUnassigned = (entry: ServerPendingSale): boolean => entry.capturedById === null || entryCaptureDate(entry.capturedAt) === null || entry.storeId === null

export const InvalidPendingText = 'Invalid pending sales response'
const PollMs = 30_000

// The service's queue, read at once, every 30 s and when the window regains
// focus or the connection; one read at a time, and a read that comes back
// after the business changed is dropped.
export function useServerPendingSales() {
  const [entries, setEntries] = useState<ServerPendingSale[] | null>(null)
  const [failed, setFailed] = useState(false)
  const [loading, setLoading] = useState(true)
  const running = useRef(false)

  const load = useCallback(async () => {
    if (running.current) return
    running.current = true
    setLoading(true)
    const tenant = BusinessContext.getCurrentTenant()
    try {
      const reply = await OfflineQueueService.list({ force: true })
      if (BusinessContext.getCurrentTenant() !== tenant) return
      if (!Array.isArray(reply)) throw new Error(InvalidPendingText)
      setEntries(reply.map(readPendingSale))
      setFailed(false)
    } catch {
      if (BusinessContext.getCurrentTenant() === tenant) setFailed(true)
    } finally {
      running.current = false
      setLoading(false)
    }
  }, [])

  useEffect(() => {
    const reload = (): void => void load()
    const first = setTimeout(reload, 0)
    const timer = setInterval(reload, PollMs)
    window.addEventListener('focus', reload)
    window.addEventListener('online', reload)
    return () => {
      clearTimeout(first)
      clearInterval(timer)
      window.removeEventListener('focus', reload)
      window.removeEventListener('online', reload)
    }
  }, [load])

  return { entries, failed, loading, reload: load }
}
