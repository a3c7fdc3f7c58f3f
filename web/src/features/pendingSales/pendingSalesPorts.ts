import { OfflineQueueService } from '../../shared/offlineSales/offlineQueueService.ts'
import type { OfflineSaleRecord } from '../../shared/offlineSales/offlineSaleRecord.ts'
import { OfflineSalesQueue, type QueueListener, type SyncResult, type SyncTotals } from '../../shared/offlineSales/offlineSalesQueue.ts'
import { releaseStaleClaims } from '../../shared/offlineSales/offlineSalesStore.ts'
import { PendingSalesSummary } from '../../shared/offlineSales/pendingSalesSummary.ts'

// What the pending-sales screen uses of the offline queue and the service's queue; tests give their own.
export interface PendingSalesPorts {
  // Every record of the device's queue, stale claims released first.
  readRecords: () => Promise<OfflineSaleRecord[]>
  securedReferences: () => Promise<string[]>
  subscribeQueue: (listener: QueueListener) => () => void
  // Uploads every pending sale now, those waiting for a retry too.
  syncAll: () => Promise<SyncTotals | null>
  syncSale: (record: OfflineSaleRecord) => Promise<SyncResult>
  requeue: (record: OfflineSaleRecord) => Promise<OfflineSaleRecord>
  confirmLegacyOwnership: (record: OfflineSaleRecord) => Promise<OfflineSaleRecord>
  listServer: (force: boolean) => Promise<unknown>
  retryServer: (id: string | number) => Promise<unknown>
}

export const DefaultPendingSalesPorts: PendingSalesPorts = {
  readRecords: () => releaseStaleClaims(Date.now()),
  securedReferences: async () => (await PendingSalesSummary.refresh()).securedReferences,
  subscribeQueue: (listener) => OfflineSalesQueue.subscribe(listener),
  syncAll: () => OfflineSalesQueue.syncAll({ asked: true }),
  syncSale: (record) => OfflineSalesQueue.syncSale(record),
  requeue: (record) => OfflineSalesQueue.updateSale(record.id, { status: 'queued', lastError: null }),
  confirmLegacyOwnership: (record) => OfflineSalesQueue.confirmLegacyOwnership(record),
  listServer: (force) => OfflineQueueService.list({ force }),
  retryServer: (id) => OfflineQueueService.retry(id),
}
