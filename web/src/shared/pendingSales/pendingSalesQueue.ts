import { openDatabase } from '../../platform/storage/databaseConnection.ts'
import { StoreName } from '../../platform/storage/databaseSchema.ts'

// What the device holds of its offline sales.
export interface PendingSalesSummary {
  // Sales only on this device.
  deviceCount: number
  // The device's queue could not be read.
  localUnavailable?: boolean
  // The host's recovery files disagree with the queue.
  recoveryWarning?: boolean
}

// The offline sales queue as the rest of the page sees it: upload what can be
// uploaded, then say what is still on the device. Either may fail.
export interface PendingSalesQueue {
  syncAll: () => Promise<void>
  refreshSummary: () => Promise<PendingSalesSummary>
}

// Until the upload loop exists nothing is uploaded; every record of the
// queue's store counts as a sale on the device.
const StoredQueue: PendingSalesQueue = {
  syncAll: () => Promise.resolve(),
  refreshSummary: async () => ({ deviceCount: await (await openDatabase()).count(StoreName.offlineSales) }),
}

let queue: PendingSalesQueue = StoredQueue

export function setPendingSalesQueue(next: PendingSalesQueue): void {
  queue = next
}

export function pendingSalesQueue(): PendingSalesQueue {
  return queue
}
