// One queued sale as the page stores it and hands it to the host's recovery files.

export type OfflineSaleStatus = 'queued' | 'syncing' | 'failed' | 'conflict'

export interface SaleOwner {
  businessId: string
  outletId: string
  deviceId: string
}

export interface SaleMeta {
  totals?: { subtotal?: unknown; tax?: unknown; discount?: unknown; grandTotal?: unknown }
  customerName?: unknown
  items?: unknown
  [member: string]: unknown
}

export type SalePayload = Record<string, unknown>

export interface OfflineSaleRecord {
  id: string
  offlineReceiptNo: string
  requestPayload: SalePayload
  meta: SaleMeta
  owner?: SaleOwner
  status: OfflineSaleStatus
  timestamp: string
  syncAttempts: number
  lastSyncAttempt: string | null
  lastError: string | null
  hash: string
}

export const ClaimableStatuses: readonly OfflineSaleStatus[] = ['queued', 'failed', 'conflict']

export const isClaimable = (status: unknown): boolean => ClaimableStatuses.includes(status as OfflineSaleStatus)

// "O", the epoch milliseconds, "-" and up to eight upper-case base-36 characters:
// always a valid name for the host's recovery file.
export function newOfflineReceiptNo(nowMs: number = Date.now(), random: () => number = Math.random): string {
  const tag = random().toString(36).slice(2, 10).toUpperCase()
  return `O${String(nowMs)}-${tag}`
}

// A 32-bit string hash kept with the record for support; nothing compares it.
export function saleHash(payload: SalePayload): string {
  const text = JSON.stringify({
    items: payload.items,
    payments: payload.payments,
    customer: payload.customer,
    uniqueReference: payload.uniqueReference,
  })
  let hash = 0
  for (let index = 0; index < text.length; index += 1) {
    hash = (Math.imul(31, hash) + text.charCodeAt(index)) | 0
  }
  return hash.toString(36)
}

const present = (value: unknown): boolean => value !== undefined && value !== null && value !== ''

// What the service receives for a record, on every attempt the same.
export function buildSyncPayload(record: OfflineSaleRecord): SalePayload {
  const payload = record.requestPayload
  return {
    ...payload,
    offlineReceiptNo: record.offlineReceiptNo,
    offlineCapturedAt: present(payload.offlineCapturedAt) ? payload.offlineCapturedAt : record.timestamp,
    uniqueReference: present(payload.uniqueReference) ? payload.uniqueReference : record.offlineReceiptNo,
    isOfflineSync: true,
  }
}

export function saleReference(record: OfflineSaleRecord): string {
  const reference = record.requestPayload.uniqueReference
  return typeof reference === 'string' && reference !== '' ? reference : record.offlineReceiptNo
}
