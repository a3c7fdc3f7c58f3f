import { OfflineSalesQueue } from '../../shared/offlineSales/offlineSalesQueue.ts'

// The offline sales queue as the updater needs it: upload what it can, then
// say how many sales are still on the device.
export interface PendingSalesQueue {
  syncAll: () => Promise<unknown>
  pendingCount: () => Promise<number>
}

// Every record left after a pass counts, whatever its business or status.
const StoredQueue: PendingSalesQueue = {
  syncAll: () => OfflineSalesQueue.syncAll(),
  pendingCount: async () => (await OfflineSalesQueue.getAllSales()).length,
}

let queue: PendingSalesQueue = StoredQueue

export function setPendingSalesQueue(next: PendingSalesQueue): void {
  queue = next
}

export function pendingSalesQueue(): PendingSalesQueue {
  return queue
}
