import type { PendingSalesQueue, PendingSalesSummary as DeviceSummary } from '../pendingSales/pendingSalesQueue.ts'
import { OfflineSalesQueue } from './offlineSalesQueue.ts'
import { PendingSalesSummary, type PendingSalesSnapshot } from './pendingSalesSummary.ts'

export const toDeviceSummary = (snapshot: PendingSalesSnapshot): DeviceSummary => ({
  deviceCount: snapshot.deviceCount,
  localUnavailable: snapshot.localUnavailable,
  recoveryWarning: snapshot.recoveryWarning !== null,
})

// The offline queue behind the page's one pending-sales interface (sign-out, sign-in, updates).
export const OfflinePendingSales: PendingSalesQueue = {
  syncAll: async () => {
    await OfflineSalesQueue.syncAll()
  },
  refreshSummary: async () => toDeviceSummary(await PendingSalesSummary.refresh()),
}
