import { identityHeaders } from '../../platform/api/requestIdentity.ts'
import { AuthService } from '../../platform/auth/authService.ts'
import { TrustedServerClock } from '../../platform/clock/trustedServerClock.ts'
import { ConnectionMonitor } from '../../platform/connection/connectionMonitor.ts'
import { NotificationService } from '../../platform/connection/notificationService.ts'
import { openDatabase } from '../../platform/storage/databaseConnection.ts'
import { uploadBatch } from './batchUpload.ts'
import { OfflineRecoveryBridge } from './offlineRecoveryBridge.ts'
import {
  isClaimable,
  newOfflineReceiptNo,
  saleHash,
  type OfflineSaleRecord,
  type OfflineSaleStatus,
  type SaleMeta,
  type SalePayload,
} from './offlineSaleRecord.ts'
import * as Store from './offlineSalesStore.ts'
import { uploadThroughApi } from './offlineUpload.ts'
import type { AfterAccepted, QueueEvent, QueueListener, QueuePorts, SyncResult, SyncTotals, UploadSteps } from './queueSteps.ts'
import { createRecoveryFiles, RecoveryCopyFailedText } from './recoveryFiles.ts'
import { createRetrySchedule } from './retrySchedule.ts'
import { isDue } from './retryTiming.ts'
import { ownerFrom } from './saleOwnership.ts'
import { hasSignedInSession } from './signedInSession.ts'
import { uploadOne } from './singleUpload.ts'
import type { Reply } from './uploadReply.ts'

export type { QueueEvent, QueueListener, QueuePorts, SyncResult, SyncTotals } from './queueSteps.ts'

const BatchSize = 10
const IdentityRequiredText = 'Business, outlet and device identity are required to safely save an offline sale.'
const DatabaseUnavailableText = 'Failed to initialize database'

export interface QueueCounts {
  queued: number
  syncing: number
  failed: number
  conflict: number
  total: number
}

const present = (value: unknown): boolean => value !== undefined && value !== null && value !== ''

// The sales held on the device until the service confirms each one: their
// records, recovery files, uploads and retries behind the page's ports.
export function createOfflineSalesQueue(ports: QueuePorts) {
  let syncInProgress = false
  const pendingCaptureIds = new Set<string>()
  const recovery = createRecoveryFiles(ports.bridge, pendingCaptureIds)
  const retries = createRetrySchedule(ports, (record) => queue.syncSale(record))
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

  const steps: UploadSteps = {
    ports,
    claimSale: (id) => queue.claimSale(id),
    syncSale: (record) => queue.syncSale(record),
    async markFailed(id: string, lastError: string, status: OfflineSaleStatus = 'failed'): Promise<void> {
      try {
        const updated = await queue.updateSale(id, { status, lastError })
        if (status === 'failed') queue.scheduleRetry(updated)
      } catch (error) {
        console.error('OfflineSalesQueue: Failed to record the upload failure', error)
      }
    },
    async settleAcknowledged(record: OfflineSaleRecord, response: unknown): Promise<void> {
      await Store.acknowledgeRecord(record.id)
      pendingCaptureIds.delete(record.id)
      emit('removed', { id: record.id })
      await recovery.remove(record.id)
      queue.clearScheduledRetry(record.id)
      emit('synced', { ...record, serverResponse: response })
    },
    async refreshAfterAccepted(replies: readonly Reply[]): Promise<void> {
      try {
        await afterAccepted(replies)
      } catch (error) {
        console.error('Sale is secured on the server; local cache refresh failed:', error)
      }
    },
  }

  const queue = {
    init(): Promise<void> {
      initialising ??= (async () => {
        await openDatabase()
        await recovery.restore()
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
      if (!(await recovery.save(record))) emit('recovery-warning', { message: RecoveryCopyFailedText })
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
      const run = uploadOne(steps, record).finally(() => {
        singleUploads.delete(record.id)
      })
      singleUploads.set(record.id, run)
      return run
    },

    syncBatch: (records: readonly OfflineSaleRecord[]): Promise<SyncTotals> => uploadBatch(steps, records),

    // Null when no pass ran: one is running, the device is offline or nobody is signed in.
    // `asked`: someone asked for the upload now, so every pending sale goes,
    // even one waiting for its next retry, whatever the connection looked like.
    async syncAll({ asked = false }: { asked?: boolean } = {}): Promise<SyncTotals | null> {
      if (syncInProgress || (!asked && !ports.connection.getStatus())) return null
      if (!ports.hasSession()) {
        emit('sync-skipped', { reason: 'session-expired' })
        return null
      }
      syncInProgress = true
      try {
        emit('sync-start')
        const now = ports.now()
        const due = (await Store.releaseStaleClaims(now)).filter((record) => isClaimable(record.status) && (asked || isDue(record, now)))
        const totals: SyncTotals = { successful: 0, failed: 0, results: [] }
        for (let start = 0; start < due.length; start += BatchSize) {
          const slice = await uploadBatch(steps, due.slice(start, start + BatchSize))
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

    scheduleRetry: retries.schedule,
    clearScheduledRetry: retries.clear,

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

    getRecoveryWarning: recovery.warning,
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
