import { TrustedServerClock } from '../../../platform/clock/trustedServerClock.ts'
import { ConnectionMonitor } from '../../../platform/connection/connectionMonitor.ts'
import { is_native_shell } from '../../../platform/runtime/runtime.ts'
import { LocalDatabase } from '../../../platform/storage/localDatabase.ts'
import type { DeviceInfo } from '../../../platform/storage/deviceService.ts'
import { DeviceDataKey } from '../../../platform/storage/storageKeys.ts'
import { OfflineSalesQueue } from '../../../shared/offlineSales/offlineSalesQueue.ts'
import type { ReceiptData } from '../../../shared/printing/receipts/receiptData.ts'
import { buildVerificationUrl } from '../../../shared/printing/receipts/verificationUrl.ts'
import { offlineWindowMinutes } from '../outletSettings.ts'
import type { SaleDraft } from '../saleDraft.ts'
import { buildSalesRequest, type SalesRequest } from '../salesRequests.ts'
import { getCurrentStore } from '../selections.ts'
import { submitSale } from '../submitSale.ts'
import { submitCouponSale } from './couponSale.ts'
import { offlineRefusal, productDataExpired } from './offlineValidation.ts'
import { revalidateSalesData } from './revalidation.ts'
import { failureOf, refusalOf } from './saleAttempt.ts'
import { offlineCaptureAllowed, routeSale, type SaleOutcome } from './saleRouting.ts'

// One completed sale, routed: the service's or the device's. The receipt of a
// committed sale is the till's draft until the service's own is read. A sale
// not taken fails as the write road reads it (saleAttempt.ts).

// 'loading' while the committed receipt of an online sale is read; 'failed'
// when it could not be.
export type ReceiptStatus = 'loading' | 'loaded' | 'failed'

export interface CompletedSale {
  outcome: Exclude<SaleOutcome, { kind: 'refused' }>
  receipt: ReceiptData
  receiptStatus: ReceiptStatus
}

export interface SaleContext {
  config: Record<string, unknown>
  // The receipt of the sale as the till built it; the route fills in its number.
  receiptDraft: Omit<ReceiptData, 'receiptNo'>
  // The registered device the sale is made on.
  device: DeviceInfo | null
}

async function catalogueExpired(): Promise<boolean> {
  const metadata = (await LocalDatabase.getItem(DeviceDataKey.productsMetadata).catch(() => null)) as { timestamp?: number } | null
  return productDataExpired(metadata?.timestamp, offlineWindowMinutes(), Date.now())
}

function queueWith(request: SalesRequest, display: Record<string, unknown>) {
  return async () => {
    let warning: string | null = null
    const stop = OfflineSalesQueue.subscribe((event, data) => {
      if (event === 'recovery-warning') warning = (data as { message?: string } | undefined)?.message ?? null
    })
    try {
      const capturedAt = TrustedServerClock.getOfflineCapturedAt(offlineWindowMinutes())
      const record = await OfflineSalesQueue.queueSale({ ...request, offlineCapturedAt: capturedAt }, { display })
      return { offlineReceiptNo: record.offlineReceiptNo, recoveryWarning: warning }
    } finally {
      stop()
    }
  }
}

export async function completeSale(sale: SaleDraft, display: Record<string, unknown>, context: SaleContext): Promise<CompletedSale> {
  // Whether this press put the sale on the wire.
  let sent = false
  let outcome: SaleOutcome
  try {
    outcome = await routed(sale, display, context, () => {
      sent = true
    })
  } catch (error) {
    throw failureOf(error, sent)
  }
  if (outcome.kind === 'refused') throw refusalOf(outcome, sent)
  const reference = sale.uniqueReference ?? ''
  const draft: ReceiptData = {
    ...context.receiptDraft,
    receiptNo: outcome.kind === 'committed' ? outcome.result.receiptNo : outcome.offlineReceiptNo,
    offlineReceiptNo: outcome.kind === 'queued' ? outcome.offlineReceiptNo : null,
    isOffline: outcome.kind === 'queued',
    verificationUrl: buildVerificationUrl(reference),
    // The till's reckoning of loyalty stands only for a sale no service has answered for.
    totals: outcome.kind === 'queued' ? context.receiptDraft.totals : { ...context.receiptDraft.totals, loyalty: null },
  }
  return { outcome, receipt: draft, receiptStatus: outcome.kind === 'queued' ? 'loaded' : 'loading' }
}

function routed(sale: SaleDraft, display: Record<string, unknown>, context: SaleContext, sending: () => void): Promise<SaleOutcome> {
  const request = buildSalesRequest(sale, { store: getCurrentStore(), device: context.device })
  const queue = queueWith(request, display)
  const submit = (sent: SalesRequest) => {
    sending()
    return submitSale(sent)
  }
  return routeSale(
    request,
    {
      hasCoupon: request.coupon !== null,
      asyncSales: context.config.enableAsyncMode === true,
      online: ConnectionMonitor.getStatus(),
      offlineCaptureAllowed: offlineCaptureAllowed(context.config.offlineSalesMode, is_native_shell()),
    },
    {
      submit,
      submitCoupon: (sent, online) => submitCouponSale(sent, online, submit),
      offlineRefusal: (label) =>
        offlineRefusal(label, {
          productDataExpired: catalogueExpired,
          clockValid: () => TrustedServerClock.validate(offlineWindowMinutes()).valid,
          revalidate: revalidateSalesData,
        }),
      queue,
      syncInBackground: () => {
        OfflineSalesQueue.syncAll().catch((error: unknown) => {
          console.error('Async sale background sync failed:', error)
        })
      },
    },
  )
}
