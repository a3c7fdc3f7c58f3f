import { ApprovalReferenceType, linkApprovals } from '../../../shared/approvals/index.ts'
import type { SaleOutcome } from './saleRouting.ts'

// What follows a sale the service or the device has taken: the customer's
// pending coupons brought up to date, and the approvals it used linked to its
// journal. Neither may turn the sale into a failure.

// The customers' pending coupons kept on the device; the application hands it in.
export interface PendingCouponStore {
  // From the service, once when the till opens.
  load: () => Promise<unknown>
  // A "coupons.changed" notification.
  handleNotification: (notification: { data?: unknown }) => Promise<unknown>
  forCustomer: (customerId: string | number) => Promise<readonly { couponId: number }[]>
  syncAfterSale: (change: { removeIds: unknown[]; availableCoupons: unknown[] }) => Promise<unknown>
}

// A reply lists coupons as ids or as records.
export function couponIdsOf(list: readonly unknown[]): number[] {
  return list
    .map((entry) => {
      if (typeof entry === 'number' || typeof entry === 'string') return Number(entry)
      const record = (typeof entry === 'object' && entry !== null ? entry : {}) as Record<string, unknown>
      return Number(record.couponId ?? record.CouponId)
    })
    .filter((id) => Number.isInteger(id) && id > 0)
}

export interface PostSale {
  outcome: Exclude<SaleOutcome, { kind: 'refused' }>
  // The customer's pending coupons the sale told of.
  notifiedCouponIds: readonly number[]
  approvalSessions: readonly (string | null | undefined)[]
}

// The service's notifications: a sale made while they were down may have
// missed stock changes, so the connection is restarted and the stock caught up.
export interface LiveUpdates {
  connected: () => boolean
  restart: () => Promise<unknown>
  catchUp: () => Promise<unknown>
  toast: (message: string, type: 'info' | 'error') => void
}

export interface PostSalePorts {
  coupons: PendingCouponStore | null
  link: typeof linkApprovals
  live?: LiveUpdates | null
}

async function catchUpAfterSale(live: LiveUpdates | null | undefined): Promise<void> {
  if (!live || live.connected()) return
  live.restart().catch((error: unknown) => {
    console.warn('Restarting the notifications after a sale failed:', error)
  })
  try {
    await live.catchUp()
    live.toast('Inventory updated', 'info')
  } catch (error) {
    console.error('Inventory catch-up after a sale failed:', error)
    live.toast('Failed to refresh inventory', 'error')
  }
}

export async function afterSale(sale: PostSale, ports: PostSalePorts = { coupons: null, link: linkApprovals }): Promise<void> {
  const result = sale.outcome.kind === 'committed' ? sale.outcome.result : null
  const syncing = (async () => {
    if (ports.coupons === null) return
    try {
      await ports.coupons.syncAfterSale({
        removeIds: [...sale.notifiedCouponIds, ...couponIdsOf(result?.redeemedCoupons ?? []), ...couponIdsOf(result?.notifiedCoupons ?? [])],
        availableCoupons: result?.availableCoupons ?? [],
      })
    } catch (error) {
      console.error('Post-sale pending coupon sync failed:', error)
    }
  })()
  const linking = result
    ? ports.link(sale.approvalSessions, result.journalId, ApprovalReferenceType.saleJournal).catch((error: unknown) => {
        console.warn('Linking the sale approvals failed:', error)
      })
    : Promise.resolve()
  await Promise.all([syncing, linking, catchUpAfterSale(ports.live)])
}
