import { openDatabase } from '../../platform/storage/databaseConnection.ts'
import { StoreName } from '../../platform/storage/databaseSchema.ts'

// The offline sales queue as the updater needs it: upload what it can, then
// say how many sales are still on the device.
export interface PendingSalesQueue {
  syncAll: () => Promise<unknown>
  pendingCount: () => Promise<number>
}

// Until the upload loop exists nothing is uploaded here; every record of the
// queue's store counts as pending.
const StoredQueue: PendingSalesQueue = {
  syncAll: () => Promise.resolve(),
  pendingCount: async () => (await openDatabase()).count(StoreName.offlineSales),
}

let queue: PendingSalesQueue = StoredQueue

export function setPendingSalesQueue(next: PendingSalesQueue): void {
  queue = next
}

export function pendingSalesQueue(): PendingSalesQueue {
  return queue
}
