import { identityHeaders } from '../../platform/api/requestIdentity.ts'
import { pendingSalesKey } from '../../platform/storage/storageKeys.ts'
import { saleReference, type OfflineSaleRecord } from './offlineSaleRecord.ts'
import { OfflineQueueService } from './offlineQueueService.ts'
import { OfflineSalesQueue } from './offlineSalesQueue.ts'
import { hasSignedInSession } from './signedInSession.ts'

export interface PendingSalesSnapshot {
  deviceCount: number
  deviceAmount: number
  serverCount: number
  serverAmount: number
  oldestAt: string | null
  unknownAmounts: number
  loading: boolean
  localUnavailable: boolean
  serverUnavailable: boolean
  businessId: string | null
  recoveryWarning: string | null
  otherBusinessCount: number
  securedReferences: string[]
}

export const InitialSnapshot: PendingSalesSnapshot = {
  deviceCount: 0,
  deviceAmount: 0,
  serverCount: 0,
  serverAmount: 0,
  oldestAt: null,
  unknownAmounts: 0,
  loading: true,
  localUnavailable: false,
  serverUnavailable: false,
  businessId: null,
  recoveryWarning: null,
  otherBusinessCount: 0,
  securedReferences: [],
}

export interface SummaryPorts {
  readRecords: () => Promise<OfflineSaleRecord[]>
  recoveryWarning: () => string | null
  businessId: () => string
  online: () => boolean
  hasSession: () => boolean
  listServer: () => Promise<unknown>
  storage: () => Storage
}

type Entry = Record<string, unknown>
type ServerFigures = Pick<PendingSalesSnapshot, 'serverCount' | 'serverAmount' | 'oldestAt' | 'unknownAmounts' | 'securedReferences'>

const number = (value: unknown): number => {
  const parsed = Number(value)
  return Number.isFinite(parsed) ? parsed : 0
}

const text = (value: unknown): string | null => (typeof value === 'string' && value !== '' ? value : null)

export function recordAmount(record: OfflineSaleRecord): number {
  const total = record.meta.totals?.grandTotal
  if (total !== undefined && total !== null) return number(total)
  const payments = record.requestPayload.payments
  if (Array.isArray(payments)) return payments.reduce<number>((sum, payment: unknown) => sum + number((payment as Entry | null)?.amount), 0)
  return 0
}

const earliest = (times: (string | null)[]): string | null =>
  times.reduce<string | null>((oldest, time) => (time !== null && (oldest === null || time < oldest) ? time : oldest), null)

function serverFigures(entries: Entry[]): ServerFigures {
  return {
    serverCount: entries.length,
    serverAmount: entries.reduce((sum, entry) => sum + number(entry.amount), 0),
    unknownAmounts: entries.filter((entry) => entry.amount === undefined || entry.amount === null).length,
    oldestAt: earliest(entries.map((entry) => text(entry.capturedAt) ?? text(entry.createdAt))),
    securedReferences: entries.map((entry) => entry.salesId).filter((id) => id !== undefined && id !== null).map(String),
  }
}

function storedFigures(storage: Storage, businessId: string): ServerFigures | null {
  try {
    const stored = JSON.parse(storage.getItem(pendingSalesKey(businessId)) ?? 'null') as Partial<ServerFigures> | null
    if (!stored || typeof stored !== 'object') return null
    return {
      serverCount: number(stored.serverCount),
      serverAmount: number(stored.serverAmount),
      unknownAmounts: number(stored.unknownAmounts),
      oldestAt: text(stored.oldestAt),
      securedReferences: Array.isArray(stored.securedReferences) ? stored.securedReferences.map(String) : [],
    }
  } catch {
    return null
  }
}

// One page-wide view of the sales still only on this device and of those the
// service holds in its own queue for it.
export function createPendingSalesSummary(ports: SummaryPorts) {
  let snapshot: PendingSalesSnapshot = InitialSnapshot
  let running: Promise<PendingSalesSnapshot> | null = null
  const listeners = new Set<() => void>()

  async function build(): Promise<PendingSalesSnapshot> {
    const businessId = ports.businessId()
    let records: OfflineSaleRecord[] = []
    let localUnavailable = false
    try {
      records = await ports.readRecords()
    } catch (error) {
      console.error('PendingSalesSummary: Local queue unavailable', error)
      localUnavailable = true
    }
    const recoveryWarning = ports.recoveryWarning()
    let server: ServerFigures | null = null
    if (ports.online() && ports.hasSession()) {
      try {
        const entries = await ports.listServer()
        if (!Array.isArray(entries)) throw new Error('Invalid pending sales response')
        server = serverFigures(entries.filter((entry): entry is Entry => typeof entry === 'object' && entry !== null))
        try {
          ports.storage().setItem(pendingSalesKey(businessId), JSON.stringify({ ...server, deviceCount: 0, deviceAmount: 0 }))
        } catch {
          // The figures are only a stand-in for a later offline moment.
        }
      } catch (error) {
        console.warn('PendingSalesSummary: Server queue unavailable', error)
      }
    }
    const serverUnavailable = server === null
    const figures = server ?? storedFigures(ports.storage(), businessId)
    const secured = new Set(figures?.securedReferences ?? [])
    const unsecured = records.filter((record) => !secured.has(saleReference(record)))
    const own = unsecured.filter((record) => String(record.owner?.businessId) === businessId)
    const localOldest = earliest(own.map((record) => text(record.timestamp)))
    return {
      deviceCount: unsecured.length,
      deviceAmount: own.reduce((sum, record) => sum + recordAmount(record), 0),
      serverCount: figures?.serverCount ?? 0,
      serverAmount: figures?.serverAmount ?? 0,
      unknownAmounts: figures?.unknownAmounts ?? 0,
      oldestAt: earliest([localOldest, figures?.oldestAt ?? null]),
      loading: false,
      localUnavailable,
      serverUnavailable,
      businessId,
      recoveryWarning,
      otherBusinessCount: unsecured.length - own.length,
      securedReferences: [...secured],
    }
  }

  return {
    getSnapshot: (): PendingSalesSnapshot => snapshot,

    subscribe(listener: () => void): () => void {
      listeners.add(listener)
      return () => {
        listeners.delete(listener)
      }
    },

    refresh(): Promise<PendingSalesSnapshot> {
      running ??= build()
        .then((next) => {
          // A view made for an outlet the user has left is not shown.
          if (ports.businessId() === next.businessId) {
            snapshot = next
            for (const listener of [...listeners]) listener()
          }
          return next
        })
        .finally(() => {
          running = null
        })
      return running
    },
  }
}

export type PendingSalesSummaryApi = ReturnType<typeof createPendingSalesSummary>

export const PendingSalesSummary = createPendingSalesSummary({
  readRecords: () => OfflineSalesQueue.getAllSales(),
  recoveryWarning: () => OfflineSalesQueue.getRecoveryWarning(),
  businessId: () => identityHeaders(true).BusinessId,
  online: () => navigator.onLine,
  hasSession: hasSignedInSession,
  listServer: () => OfflineQueueService.list(),
  storage: () => localStorage,
})
