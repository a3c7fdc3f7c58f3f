import { identityHeaders } from '../../platform/api/requestIdentity.ts'
import { AuthService } from '../../platform/auth/authService.ts'
import { TrustedServerClock } from '../../platform/clock/trustedServerClock.ts'
import { ConnectionMonitor, type ConnectionStatus } from '../../platform/connection/connectionMonitor.ts'
import { NotificationService } from '../../platform/connection/notificationService.ts'
import { openDatabase } from '../../platform/storage/databaseConnection.ts'
import { OfflineRecoveryBridge, type RecoveryBridge } from './offlineRecoveryBridge.ts'
import {
  buildSyncPayload,
  isClaimable,
  newOfflineReceiptNo,
  saleHash,
  saleReference,
  type OfflineSaleRecord,
  type OfflineSaleStatus,
  type SaleMeta,
  type SaleOwner,
  type SalePayload,
} from './offlineSaleRecord.ts'
import * as Store from './offlineSalesStore.ts'
import { BatchUploadPath, BatchUploadTimeoutMs, SingleUploadPath, SingleUploadTimeoutMs, uploadThroughApi, type Upload } from './offlineUpload.ts'
import { isDue, retryDelayMs } from './retryTiming.ts'
import { hasSignedInSession } from './signedInSession.ts'
import { asReply, isAcknowledged, member, refusalText, rejectionText, type Reply } from './uploadReply.ts'

export const BatchSize = 10
export const IdentityRequiredText = 'Business, outlet and device identity are required to safely save an offline sale.'
export const DatabaseUnavailableText = 'Failed to initialize database'
export const RecoveryCopyFailedText = 'Sale saved locally, but its recovery copy failed. Keep Quillmar open and connect to upload.'
export const RecoveryUnreadableText = 'Offline recovery storage could not be read. Do not clear application data; contact support.'
export const OwnershipText =
  'Sale retained: sign in to its original business and outlet. Older sales require ownership confirmation in Pending Sales.'
export const NotConfirmedText = 'Server did not confirm storage of this receipt. The sale is retained for retry.'
export const NoSessionText = 'Sign in to upload this sale.'
const unreadableFilesText = (count: number): string =>
  `${String(count)} offline recovery files are unreadable. They are retained; contact support.`

export type QueueEvent =
  | 'queued'
  | 'updated'
  | 'synced'
  | 'removed'
  | 'sync-start'
  | 'sync-complete'
  | 'sync-skipped'
  | 'recovery-warning'
export type QueueListener = (event: QueueEvent, data?: unknown) => void

export type SyncResult =
  | { success: true; skipped?: true; response?: unknown }
  | { success: false; skipped?: true; error: string; status?: number }
export interface SyncTotals {
  successful: number
  failed: number
  results: { sale: OfflineSaleRecord; result: SyncResult }[]
}
export interface QueueCounts {
  queued: number
  syncing: number
  failed: number
  conflict: number
  total: number
}

// What the queue needs of the page; tests give their own.
export interface QueuePorts {
  bridge: RecoveryBridge
  upload: Upload
  connection: { subscribe: (listener: (status: ConnectionStatus) => void) => () => void; getStatus: () => boolean }
  identity: () => Record<string, string | undefined>
  hasSession: () => boolean
  signedInUser: () => { id?: unknown; username?: unknown } | null
  capturedAt: () => string
  notifyInventoryChanged: () => void
  now: () => number
  random: () => number
}

type AfterAccepted = (replies: readonly Reply[]) => Promise<void>

const messageOf = (error: unknown): string => (error instanceof Error ? error.message : typeof error === 'string' ? error : '')
const present = (value: unknown): boolean => value !== undefined && value !== null && value !== ''

const isRecord = (value: unknown): value is OfflineSaleRecord =>
  typeof value === 'object' && value !== null && typeof (value as { id?: unknown }).id === 'string'

function ownerFrom(identity: Record<string, string | undefined>): SaleOwner | null {
  const { BusinessId, OutletId, DeviceId } = identity
  return BusinessId && OutletId && DeviceId ? { businessId: BusinessId, outletId: OutletId, deviceId: DeviceId } : null
}

// Stored owners may hold numbers; the identity headers hold text.
const sameText = (stored: unknown, current: string | undefined): boolean => String(stored) === (current ?? '')

function assertOwnership(record: OfflineSaleRecord, identity: Record<string, string | undefined>): void {
  const owner = record.owner
  if (!owner || !sameText(owner.businessId, identity.BusinessId) || !sameText(owner.outletId, identity.OutletId)) {
    throw new Error(OwnershipText)
  }
}

export function createOfflineSalesQueue(ports: QueuePorts) {
  let syncInProgress = false
  const pendingCaptureIds = new Set<string>()
  let recoveryWarning: string | null = null
  const retryTimers = new Map<string, ReturnType<typeof setTimeout>>()
  const singleUploads = new Map<string, Promise<SyncResult>>()
  const listeners = new Set<QueueListener>()
  let initialising: Promise<void> | null = null
  let monitoring = false
  let afterAccepted: AfterAccepted = () => Promise.resolve()

  const emit = (event: QueueEvent, data?: unknown): void => {
    for (const listener of [...listeners]) {
      try {
        listener(event, data)
      } catch (error) {
        console.error('OfflineSalesQueue: Listener error:', error)
      }
    }
  }

  const nowDate = (): Date => new Date(ports.now())

  async function restoreRecoverySales(): Promise<void> {
    try {
      const files = await ports.bridge.load()
      recoveryWarning = files.unreadable.length > 0 ? unreadableFilesText(files.unreadable.length) : null
      const acknowledged = await Store.readAcknowledged()
      for (const sale of files.sales) {
        if (isRecord(sale) && !acknowledged.includes(sale.id)) await Store.restoreRecord(sale)
      }
      for (const id of acknowledged) await removeRecoveryFile(id)
      for (const record of await Store.readRecords()) {
        pendingCaptureIds.add(record.id)
        await ports.bridge.save(record)
      }
    } catch (error) {
      recoveryWarning = RecoveryUnreadableText
      console.error(RecoveryUnreadableText, error)
    }
  }

  // The note of an acknowledged sale stays until its file is surely gone.
  async function removeRecoveryFile(id: string): Promise<void> {
    try {
      await ports.bridge.remove(id)
      await Store.forgetAcknowledged(id)
    } catch (error) {
      console.error(`OfflineSalesQueue: Failed to remove recovery copy ${id}`, error)
    }
  }

  function startMonitoring(): void {
    if (monitoring) return
    monitoring = true
    ports.connection.subscribe((status) => {
      if (status !== 'online') return
      queue.syncAll().catch((error: unknown) => {
        console.error('Offline sale synchronization failed:', error)
      })
    })
  }

  async function markFailed(id: string, lastError: string, status: OfflineSaleStatus = 'failed'): Promise<void> {
    try {
      const updated = await queue.updateSale(id, { status, lastError })
      if (status === 'failed') queue.scheduleRetry(updated)
    } catch (error) {
      console.error('OfflineSalesQueue: Failed to record the upload failure', error)
    }
  }

  // The service holds the sale: its record and recovery file go, never to return.
  async function settleAcknowledged(record: OfflineSaleRecord, response: unknown): Promise<void> {
    await Store.acknowledgeRecord(record.id)
    pendingCaptureIds.delete(record.id)
    emit('removed', { id: record.id })
    await removeRecoveryFile(record.id)
    queue.clearScheduledRetry(record.id)
    emit('synced', { ...record, serverResponse: response })
  }

  async function refreshAfterAccepted(replies: readonly Reply[]): Promise<void> {
    try {
      await afterAccepted(replies)
    } catch (error) {
      console.error('Sale is secured on the server; local cache refresh failed:', error)
    }
  }

  async function uploadOne(record: OfflineSaleRecord): Promise<SyncResult> {
    if (!ports.hasSession()) return { success: false, skipped: true, error: NoSessionText }
    let claimed: OfflineSaleRecord | null = null
    try {
      claimed = await queue.claimSale(record.id)
      if (!claimed) return { success: true, skipped: true }
      assertOwnership(claimed, ports.identity())
      const reply = await ports.upload(SingleUploadPath, buildSyncPayload(claimed), SingleUploadTimeoutMs)
      if (reply.ok) {
        if (!isAcknowledged(reply.data, claimed)) throw new Error(NotConfirmedText)
        await settleAcknowledged(claimed, reply.data)
        await refreshAfterAccepted([asReply(reply.data) ?? {}])
        ports.notifyInventoryChanged()
        return { success: true, response: reply.data }
      }
      const error = reply.status === 401 ? 'Session expired — please log in again to sync this sale' : refusalText(reply.status, reply.body)
      await markFailed(claimed.id, error)
      return { success: false, error, status: reply.status }
    } catch (error) {
      console.error('OfflineSalesQueue: Sync failed', error)
      const message = messageOf(error)
      if (!claimed) return { success: false, error: message || 'Unable to claim sale' }
      await markFailed(claimed.id, message || 'Network error — will retry')
      return { success: false, error: message || 'Network error' }
    }
  }

  async function claimForBatch(records: readonly OfflineSaleRecord[]): Promise<OfflineSaleRecord[]> {
    const identity = ports.identity()
    const claimed: OfflineSaleRecord[] = []
    for (const record of records) {
      try {
        assertOwnership(record, identity)
      } catch (error) {
        await markFailed(record.id, messageOf(error), 'conflict')
        continue
      }
      try {
        const copy = await queue.claimSale(record.id)
        if (copy) claimed.push(copy)
      } catch (error) {
        console.error('OfflineSalesQueue: Sale claim failed', error)
      }
    }
    return claimed
  }

  async function uploadBatch(records: readonly OfflineSaleRecord[]): Promise<SyncTotals> {
    const totals: SyncTotals = { successful: 0, failed: 0, results: [] }
    if (!ports.hasSession()) return totals
    const claimed = await claimForBatch(records)
    if (claimed.length === 0) return totals
    const settled = new Set<string>()
    const report = (sale: OfflineSaleRecord, result: SyncResult): void => {
      settled.add(sale.id)
      totals.results.push({ sale, result })
      if (result.success) totals.successful += 1
      else totals.failed += 1
    }
    try {
      const identity = ports.identity()
      for (const record of claimed) assertOwnership(record, identity)
      const reply = await ports.upload(BatchUploadPath, { sales: claimed.map(buildSyncPayload) }, BatchUploadTimeoutMs)
      if (!reply.ok) {
        const error = reply.status === 401 ? 'Session expired - please log in again to sync this sale' : refusalText(reply.status, reply.body)
        for (const record of claimed) await markFailed(record.id, error)
        // A batch the service will not take as a whole goes one sale at a time.
        for (const record of claimed) {
          const alone = reply.status === 400 || reply.status === 413
          report(record, alone ? await queue.syncSale(record) : { success: false, error, status: reply.status })
        }
        return totals
      }
      const results = member(asReply(reply.data) ?? {}, 'results')
      const byReceipt = new Map<unknown, Reply>()
      const byReference = new Map<unknown, Reply>()
      for (const entry of Array.isArray(results) ? results : []) {
        const result = asReply(entry)
        if (!result) continue
        byReceipt.set(member(result, 'offlineReceiptNo'), result)
        byReference.set(member(result, 'uniqueReference'), result)
      }
      const accepted: Reply[] = []
      for (const record of claimed) {
        const result = byReceipt.get(record.offlineReceiptNo) ?? byReference.get(record.requestPayload.uniqueReference ?? saleReference(record))
        if (result && isAcknowledged(result, record)) {
          await settleAcknowledged(record, result)
          accepted.push(result)
          report(record, { success: true, response: result })
        } else {
          const error = rejectionText(result)
          await markFailed(record.id, error)
          report(record, { success: false, error })
        }
      }
      await refreshAfterAccepted(accepted)
      if (totals.successful > 0) ports.notifyInventoryChanged()
    } catch (error) {
      console.error('OfflineSalesQueue: Batch sync failed', error)
      const message = messageOf(error) || 'Network error - will retry'
      for (const record of claimed) {
        if (settled.has(record.id)) continue
        await markFailed(record.id, message)
        report(record, { success: false, error: message })
      }
    }
    return totals
  }

  const queue = {
    init(): Promise<void> {
      initialising ??= (async () => {
        await openDatabase()
        await restoreRecoverySales()
        startMonitoring()
      })().catch((error: unknown) => {
        console.error('OfflineSalesQueue: Failed to initialize', error)
        initialising = null
        throw error
      })
      return initialising
    },

    async queueSale(payload: SalePayload, meta: SaleMeta = {}): Promise<OfflineSaleRecord> {
      try {
        await queue.init()
      } catch (error) {
        throw new Error(DatabaseUnavailableText, { cause: error })
      }
      const owner = ownerFrom(ports.identity())
      if (!owner) throw new Error(IdentityRequiredText)
      const receiptNo = newOfflineReceiptNo(ports.now(), ports.random)
      const capturedAt = present(payload.offlineCapturedAt) ? payload.offlineCapturedAt : ports.capturedAt()
      const user = ports.signedInUser()
      const requestPayload: SalePayload = {
        ...payload,
        offlineReceiptNo: receiptNo,
        offlineCapturedAt: capturedAt,
        offlineCapturedBy: present(payload.offlineCapturedBy)
          ? payload.offlineCapturedBy
          : present(user?.id)
            ? { id: user?.id, username: user?.username }
            : null,
        uniqueReference: present(payload.uniqueReference) ? payload.uniqueReference : receiptNo,
      }
      const record: OfflineSaleRecord = {
        id: receiptNo,
        offlineReceiptNo: receiptNo,
        requestPayload,
        meta,
        owner,
        status: 'queued',
        timestamp: String(capturedAt),
        syncAttempts: 0,
        lastSyncAttempt: null,
        lastError: null,
        hash: saleHash(requestPayload),
      }
      await Store.addRecord(record)
      pendingCaptureIds.add(record.id)
      try {
        await ports.bridge.save(record)
      } catch (error) {
        recoveryWarning = RecoveryCopyFailedText
        console.warn(RecoveryCopyFailedText, error)
        emit('recovery-warning', { message: RecoveryCopyFailedText })
      }
      emit('queued', record)
      return record
    },

    getAllSales: (status: OfflineSaleStatus | null = null): Promise<OfflineSaleRecord[]> => Store.readRecords(status),

    async getQueueCounts(): Promise<QueueCounts> {
      const counts: QueueCounts = { queued: 0, syncing: 0, failed: 0, conflict: 0, total: 0 }
      for (const record of await Store.releaseStaleClaims(ports.now())) {
        counts[record.status] += 1
        counts.total += 1
      }
      return counts
    },

    getSaleById: (id: string): Promise<OfflineSaleRecord | null> => Store.readRecord(id),

    async updateSale(id: string, changes: Partial<OfflineSaleRecord>): Promise<OfflineSaleRecord> {
      const merged = await Store.updateRecord(id, changes)
      emit('updated', merged)
      return merged
    },

    async claimSale(id: string): Promise<OfflineSaleRecord | null> {
      const claimed = await Store.claimRecord(id, nowDate())
      if (claimed) emit('updated', claimed)
      return claimed
    },

    syncSale(record: OfflineSaleRecord): Promise<SyncResult> {
      const running = singleUploads.get(record.id)
      if (running) return running
      const run = uploadOne(record).finally(() => {
        singleUploads.delete(record.id)
      })
      singleUploads.set(record.id, run)
      return run
    },

    syncBatch: uploadBatch,

    // Null when no pass ran: one is running, the device is offline or nobody is signed in.
    async syncAll(): Promise<SyncTotals | null> {
      if (syncInProgress || !ports.connection.getStatus()) return null
      if (!ports.hasSession()) {
        emit('sync-skipped', { reason: 'session-expired' })
        return null
      }
      syncInProgress = true
      try {
        emit('sync-start')
        const now = ports.now()
        const due = (await Store.releaseStaleClaims(now)).filter((record) => isClaimable(record.status) && isDue(record, now))
        const totals: SyncTotals = { successful: 0, failed: 0, results: [] }
        for (let start = 0; start < due.length; start += BatchSize) {
          const slice = await uploadBatch(due.slice(start, start + BatchSize))
          totals.successful += slice.successful
          totals.failed += slice.failed
          totals.results.push(...slice.results)
        }
        emit('sync-complete', totals)
        return totals
      } finally {
        syncInProgress = false
      }
    },

    scheduleRetry(record: OfflineSaleRecord): void {
      if (!record.id || !isClaimable(record.status)) return
      queue.clearScheduledRetry(record.id)
      const id = record.id
      const timer = setTimeout(() => {
        retryTimers.delete(id)
        if (!ports.connection.getStatus()) return
        void (async () => {
          const current = await Store.readRecord(id)
          if (current && isClaimable(current.status)) await queue.syncSale(current)
        })().catch((error: unknown) => {
          console.error('OfflineSalesQueue: Scheduled retry failed', error)
        })
      }, retryDelayMs(record.syncAttempts, ports.random))
      retryTimers.set(id, timer)
    },

    clearScheduledRetry(id: string): void {
      const timer = retryTimers.get(id)
      if (timer !== undefined) clearTimeout(timer)
      retryTimers.delete(id)
    },

    async removeSale(id: string): Promise<void> {
      await Store.deleteRecord(id)
      pendingCaptureIds.delete(id)
      emit('removed', { id })
    },

    async confirmLegacyOwnership(record: OfflineSaleRecord): Promise<OfflineSaleRecord> {
      if (record.owner) return record
      const owner = ownerFrom(ports.identity())
      if (!owner) throw new Error('Complete device setup first.')
      return queue.updateSale(record.id, { owner })
    },

    subscribe(listener: QueueListener): () => void {
      listeners.add(listener)
      return () => {
        listeners.delete(listener)
      }
    },

    setAfterAccepted(refresh: AfterAccepted): void {
      afterAccepted = refresh
    },

    getRecoveryWarning: (): string | null => recoveryWarning,
    pendingCaptureCount: (): number => pendingCaptureIds.size,
    isSyncing: (): boolean => syncInProgress,
  }
  return queue
}

export type OfflineSalesQueueApi = ReturnType<typeof createOfflineSalesQueue>

export const OfflineSalesQueue = createOfflineSalesQueue({
  bridge: OfflineRecoveryBridge,
  upload: uploadThroughApi,
  connection: ConnectionMonitor,
  identity: () => identityHeaders(true),
  hasSession: hasSignedInSession,
  signedInUser: () => AuthService.getStoredUser(),
  capturedAt: () => TrustedServerClock.getOfflineCapturedAt(60),
  notifyInventoryChanged: () => {
    NotificationService.handleNotification({ type: 'inventory.changed', data: { source: 'offline-sync' } })
  },
  now: () => Date.now(),
  random: Math.random,
})
