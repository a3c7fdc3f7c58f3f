import type { PendingSalesQueue, PendingSalesSummary as AuthSummary } from '../../platform/auth/pendingSales.ts'
import { OfflineSalesQueue } from './offlineSalesQueue.ts'
import { PendingSalesSummary, type PendingSalesSnapshot } from './pendingSalesSummary.ts'

export const toAuthSummary = (snapshot: PendingSalesSnapshot): AuthSummary => ({
  deviceCount: snapshot.deviceCount,
  localUnavailable: snapshot.localUnavailable,
  recoveryWarning: snapshot.recoveryWarning !== null,
})

// What sign-out asks of the queue before it leaves sales on the device.
export const SignOutPendingSales: PendingSalesQueue = {
  syncAll: async () => {
    await OfflineSalesQueue.syncAll()
  },
  refreshSummary: async () => toAuthSummary(await PendingSalesSummary.refresh()),
}
