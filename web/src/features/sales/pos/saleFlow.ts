import { AuthService } from '../../../platform/auth/authService.ts'
import { BusinessService } from '../../../platform/business/businessService.ts'
import { TrustedServerClock } from '../../../platform/clock/trustedServerClock.ts'
import { ConnectionMonitor } from '../../../platform/connection/connectionMonitor.ts'
import { is_native_shell } from '../../../platform/runtime/runtime.ts'
import { LocalDatabase } from '../../../platform/storage/localDatabase.ts'
import { DeviceService } from '../../../platform/storage/deviceService.ts'
import { DeviceDataKey } from '../../../platform/storage/storageKeys.ts'
import { OfflineSalesQueue } from '../../../shared/offlineSales/offlineSalesQueue.ts'
import type { ReceiptData } from '../../../shared/printing/receipts/receiptData.ts'
import { buildVerificationUrl } from '../../../shared/printing/receipts/verificationUrl.ts'
import { offlineWindowMinutes } from '../outletSettings.ts'
import type { SaleDraft } from '../saleDraft.ts'
import { buildSalesRequest, type SalesRequest } from '../salesRequests.ts'
import { getCurrentStore } from '../selections.ts'
import { submitSale } from '../submitSale.ts'
import { committedReceipt } from './afterSale.ts'
import { couponStep } from './couponStep.ts'
import { offlineRefusal, productDataExpired } from './offlineValidation.ts'
import { revalidateSalesData } from './revalidation.ts'
import { offlineCaptureAllowed, routeSale, type SaleOutcome } from './saleRouting.ts'

// One completed sale: routed, then its receipt as the service or the device keeps it.

export interface CompletedSale {
  outcome: Exclude<SaleOutcome, { kind: 'refused' }>
  receipt: ReceiptData
  // False when the committed receipt of an online sale could not be loaded.
  receiptLoaded: boolean
}

export type SaleAnswer = CompletedSale | { refused: string; unconfirmed?: true }

export interface SaleContext {
  config: Record<string, unknown>
  // The receipt of the sale as the till built it; the route fills in its number.
  receiptDraft: Omit<ReceiptData, 'receiptNo'>
  // Kept when the committed receipt replaces the draft.
  keep: Partial<ReceiptData>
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

export async function completeSale(sale: SaleDraft, display: Record<string, unknown>, context: SaleContext): Promise<SaleAnswer> {
  const request = buildSalesRequest(sale, { store: getCurrentStore(), device: await DeviceService.getDeviceInfo() })
  const queue = queueWith(request, display)
  const outcome = await routeSale(
    request,
    {
      hasCoupon: request.coupon !== null,
      asyncSales: context.config.enableAsyncMode === true,
      online: ConnectionMonitor.getStatus(),
      offlineCaptureAllowed: offlineCaptureAllowed(context.config.offlineSalesMode, is_native_shell()),
    },
    {
      submit: submitSale,
      submitCoupon: couponStep,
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
  if (outcome.kind === 'refused') return outcome.unconfirmed ? { refused: outcome.message, unconfirmed: true } : { refused: outcome.message }
  const reference = request.uniqueReference ?? ''
  const draft: ReceiptData = {
    ...context.receiptDraft,
    receiptNo: outcome.kind === 'committed' ? outcome.result.receiptNo : outcome.offlineReceiptNo,
    offlineReceiptNo: outcome.kind === 'queued' ? outcome.offlineReceiptNo : null,
    isOffline: outcome.kind === 'queued',
    verificationUrl: buildVerificationUrl(reference),
  }
  if (outcome.kind === 'queued') return { outcome, receipt: draft, receiptLoaded: true }
  const { receipt, loaded } = await committedReceipt(draft, context.keep)
  return { outcome, receipt, receiptLoaded: loaded }
}

// The parts of the receipt the till knows of its place and people.
export async function placeOfSale(config: Record<string, unknown>): Promise<Pick<ReceiptData, 'businessInfo' | 'deviceInfo' | 'cashierInfo'>> {
  const info = await BusinessService.getCachedBusinessInfo().catch(() => null)
  const outletId = BusinessService.getApiHeaders(true).OutletId
  const outlet = info?.outlets?.find((candidate) => String(candidate.id) === outletId)
  const device = await DeviceService.getDeviceInfo()
  const user = AuthService.getStoredUser()
  const userName = [user?.firstName, user?.lastName].filter(Boolean).join(' ')
  const storeName = typeof config.companyName === 'string' && config.companyName !== '' ? config.companyName : 'Store Name'
  const text = (value: unknown): string | null => (typeof value === 'string' && value !== '' ? value : null)
  return {
    businessInfo: {
      name: storeName,
      outletName: text((outlet as { name?: unknown } | undefined)?.name) ?? text(info?.businessName) ?? storeName,
      address: text(config.address),
      phone: text(config.phoneNo),
      email: text(config.emailAddress),
      website: text(config.website),
    },
    deviceInfo: { name: text(device?.description) ?? text(config.deviceName) },
    cashierInfo: { name: text(userName) ?? text(user?.username) ?? 'Cashier' },
  }
}
