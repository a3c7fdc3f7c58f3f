// The fake service's record of sales: one sale per `uniqueReference`, whether it
// came online, as one offline upload or inside a batch; a repeat gets the first
// result back.

export interface FakeSale {
  receiptNo: string
  journalId: number
  uniqueReference: string | null
  offlineReceiptNo: string | null
  source: 'online' | 'offline'
  createdAt: number
  request: Record<string, unknown>
  // Who was signed in when it was recorded, as the service prints it.
  cashierName: string | null
}

export type Recorded = { sale: FakeSale; repeated: boolean } | { refused: string }

export interface SalesBook {
  sales: FakeSale[]
  record: (request: Record<string, unknown>, source: FakeSale['source'], now: number, cashierName?: string | null) => Recorded
  find: (receiptNo: string) => FakeSale | undefined
}

const referenceOf = (request: Record<string, unknown>): string | null => {
  const reference = request.uniqueReference ?? request.offlineReceiptNo
  return typeof reference === 'string' && reference !== '' ? reference : null
}

export function createSalesBook(onSale: (sale: FakeSale) => void = () => undefined): SalesBook {
  const sales: FakeSale[] = []
  const byReference = new Map<string, FakeSale>()
  return {
    sales,
    record(request, source, now, cashierName = null) {
      const reference = source === 'online' ? (typeof request.uniqueReference === 'string' && request.uniqueReference !== '' ? request.uniqueReference : null) : referenceOf(request)
      const held = reference === null ? undefined : byReference.get(reference)
      if (held) return { sale: held, repeated: true }
      if (!Array.isArray(request.items) || request.items.length === 0) return { refused: 'A sale needs at least one item.' }
      const number = sales.length + 1
      const sale: FakeSale = {
        receiptNo: `R${String(number).padStart(6, '0')}`,
        journalId: 1000 + number,
        uniqueReference: reference,
        offlineReceiptNo: typeof request.offlineReceiptNo === 'string' ? request.offlineReceiptNo : null,
        source,
        createdAt: now,
        request,
        cashierName,
      }
      sales.push(sale)
      if (reference !== null) byReference.set(reference, sale)
      onSale(sale)
      return { sale, repeated: false }
    },
    find: (receiptNo) => sales.find((sale) => sale.receiptNo === receiptNo),
  }
}

export function onlineResult(sale: FakeSale): Record<string, unknown> {
  return {
    receiptNo: sale.receiptNo,
    journalId: sale.journalId,
    hasLoyalty: false,
    pointsBalance: 0,
    pointsEarned: 0,
    pointsThreshold: 0,
    couponEarned: false,
    earnedCouponCode: null,
    earnedCouponValue: 0,
    creditBalance: null,
    notifiedCoupons: [],
    availableCoupons: [],
    redeemedCoupons: [],
  }
}

// The answer to one offline upload: it echoes the upload's own receipt number,
// also when the sale was already held under its reference.
export function offlineResult(recorded: Recorded, upload: Record<string, unknown>): Record<string, unknown> {
  const offlineReceiptNo = upload.offlineReceiptNo ?? null
  if ('refused' in recorded) {
    return { status: 'failed', offlineReceiptNo, uniqueReference: upload.uniqueReference ?? null, error: recorded.refused }
  }
  return {
    status: 'completed',
    offlineReceiptNo,
    uniqueReference: recorded.sale.uniqueReference,
    receiptNo: recorded.sale.receiptNo,
    journalId: recorded.sale.journalId,
    customerId: (recorded.sale.request.customer as { id?: unknown } | undefined)?.id ?? 0,
    duplicate: recorded.repeated,
  }
}
