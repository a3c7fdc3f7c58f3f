import { buildSyncPayload, type OfflineSaleRecord } from './offlineSaleRecord.ts'
import { SingleUploadPath, SingleUploadTimeoutMs } from './offlineUpload.ts'
import { messageOf, type SyncResult, type UploadSteps } from './queueSteps.ts'
import { assertOwnership } from './saleOwnership.ts'
import { asReply, isAcknowledged, refusalText } from './uploadReply.ts'

const NotConfirmedText = 'Server did not confirm storage of this receipt. The sale is retained for retry.'
const NoSessionText = 'Sign in to upload this sale.'

// One held sale on its own: claimed, sent, and settled only when the reply
// names its receipt; anything else leaves it failed for a retry.
export async function uploadOne(steps: UploadSteps, record: OfflineSaleRecord): Promise<SyncResult> {
  const { ports } = steps
  if (!ports.hasSession()) return { success: false, skipped: true, error: NoSessionText }
  let claimed: OfflineSaleRecord | null = null
  try {
    claimed = await steps.claimSale(record.id)
    if (!claimed) return { success: true, skipped: true }
    assertOwnership(claimed, ports.identity())
    const reply = await ports.upload(SingleUploadPath, buildSyncPayload(claimed), SingleUploadTimeoutMs)
    if (reply.ok) {
      if (!isAcknowledged(reply.data, claimed)) throw new Error(NotConfirmedText)
      await steps.settleAcknowledged(claimed, reply.data)
      await steps.refreshAfterAccepted([asReply(reply.data) ?? {}])
      ports.notifyInventoryChanged()
      return { success: true, response: reply.data }
    }
    const error = reply.status === 401 ? 'Session expired — please log in again to sync this sale' : refusalText(reply.status, reply.body)
    await steps.markFailed(claimed.id, error)
    return { success: false, error, status: reply.status }
  } catch (error) {
    console.error('OfflineSalesQueue: Sync failed', error)
    const message = messageOf(error)
    if (!claimed) return { success: false, error: message || 'Unable to claim sale' }
    await steps.markFailed(claimed.id, message || 'Network error — will retry')
    return { success: false, error: message || 'Network error' }
  }
}
