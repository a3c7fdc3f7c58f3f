import { buildSyncPayload, saleReference, type OfflineSaleRecord } from './offlineSaleRecord.ts'
import { BatchUploadPath, BatchUploadTimeoutMs } from './offlineUpload.ts'
import { messageOf, type SyncResult, type SyncTotals, type UploadSteps } from './queueSteps.ts'
import { assertOwnership } from './saleOwnership.ts'
import { asReply, isAcknowledged, member, refusalText, rejectionText, type Reply } from './uploadReply.ts'

// A sale of another business or outlet is held back as a conflict.
async function claimForBatch(steps: UploadSteps, records: readonly OfflineSaleRecord[]): Promise<OfflineSaleRecord[]> {
  const identity = steps.ports.identity()
  const claimed: OfflineSaleRecord[] = []
  for (const record of records) {
    try {
      assertOwnership(record, identity)
    } catch (error) {
      await steps.markFailed(record.id, messageOf(error), 'conflict')
      continue
    }
    try {
      const copy = await steps.claimSale(record.id)
      if (copy) claimed.push(copy)
    } catch (error) {
      console.error('OfflineSalesQueue: Sale claim failed', error)
    }
  }
  return claimed
}

// The service's result for each sale, found by its receipt number or its reference.
function resultsOf(data: unknown): (record: OfflineSaleRecord) => Reply | undefined {
  const results = member(asReply(data) ?? {}, 'results')
  const byReceipt = new Map<unknown, Reply>()
  const byReference = new Map<unknown, Reply>()
  for (const entry of Array.isArray(results) ? results : []) {
    const result = asReply(entry)
    if (!result) continue
    byReceipt.set(member(result, 'offlineReceiptNo'), result)
    byReference.set(member(result, 'uniqueReference'), result)
  }
  return (record) => byReceipt.get(record.offlineReceiptNo) ?? byReference.get(record.requestPayload.uniqueReference ?? saleReference(record))
}

// Up to a batch of held sales in one request; each is settled by its own
// result, and a sale the request left unsettled is failed for a retry.
export async function uploadBatch(steps: UploadSteps, records: readonly OfflineSaleRecord[]): Promise<SyncTotals> {
  const { ports } = steps
  const totals: SyncTotals = { successful: 0, failed: 0, results: [] }
  if (!ports.hasSession()) return totals
  const claimed = await claimForBatch(steps, records)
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
      for (const record of claimed) await steps.markFailed(record.id, error)
      // A batch the service will not take as a whole goes one sale at a time.
      for (const record of claimed) {
        const alone = reply.status === 400 || reply.status === 413
        report(record, alone ? await steps.syncSale(record) : { success: false, error, status: reply.status })
      }
      return totals
    }
    const resultOf = resultsOf(reply.data)
    const accepted: Reply[] = []
    for (const record of claimed) {
      const result = resultOf(record)
      if (result && isAcknowledged(result, record)) {
        await steps.settleAcknowledged(record, result)
        accepted.push(result)
        report(record, { success: true, response: result })
      } else {
        const error = rejectionText(result)
        await steps.markFailed(record.id, error)
        report(record, { success: false, error })
      }
    }
    await steps.refreshAfterAccepted(accepted)
    if (totals.successful > 0) ports.notifyInventoryChanged()
  } catch (error) {
    console.error('OfflineSalesQueue: Batch sync failed', error)
    const message = messageOf(error) || 'Network error - will retry'
    for (const record of claimed) {
      if (settled.has(record.id)) continue
      await steps.markFailed(record.id, message)
      report(record, { success: false, error: message })
    }
  }
  return totals
}
