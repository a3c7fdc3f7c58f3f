import type { SoldProduct, TillSale } from '../../../test/tillSales.ts'

// The fake service's record of sales: one sale per `uniqueReference`, whether it
// came online, as one offline upload or inside a batch; a repeat gets the first
// result back. The sales made before the fake started (`earlier`) and those
// made since are the one store the refunds, the cash control and the reports read.

export interface FakeSale {
  receiptNo: string
  journalId: number
  uniqueReference: string | null
  offlineReceiptNo: string | null
  source: 'online' | 'offline'
  // When the sale was made.
  createdAt: number
  request: Record<string, unknown>
  // Who was signed in when it was recorded, as the service prints it, and where.
  cashierName: string | null
  storeName: string | null
  outletName: string | null
  // What the catalogue held of each item's product when it was sold, in the request's order; null for a product it does not know.
  products: (SoldProduct | null)[]
}

// Who made a sale and where, as the service reads it from the call.
export type SaleOrigin = Pick<FakeSale, 'cashierName' | 'storeName' | 'outletName'>

// A sold item's product as the service's catalogue holds it.
export type ProductOf = (item: Record<string, unknown>) => SoldProduct | null
const Unknown: SaleOrigin = { cashierName: null, storeName: null, outletName: null }

export type Recorded = { sale: FakeSale; repeated: boolean } | { refused: string }

export interface SalesBook {
  sales: FakeSale[]
  earlier: TillSale[]
  // Every sale, the earlier ones first.
  tillSales: () => TillSale[]
  record: (request: Record<string, unknown>, source: FakeSale['source'], now: number, origin?: SaleOrigin) => Recorded
  find: (receiptNo: string) => FakeSale | undefined
}

const referenceOf = (request: Record<string, unknown>): string | null => {
  const reference = request.uniqueReference ?? request.offlineReceiptNo
  return typeof reference === 'string' && reference !== '' ? reference : null
}

// An offline sale was made when the device captured it, in the service's local
// time (this process's own), not when it was uploaded.
function madeAt(request: Record<string, unknown>, source: FakeSale['source'], now: number): number {
  const captured = source === 'offline' && typeof request.offlineCapturedAt === 'string' ? Date.parse(request.offlineCapturedAt) : Number.NaN
  return Number.isFinite(captured) ? captured : now
}

const numberOf = (value: unknown): number => (typeof value === 'number' && Number.isFinite(value) ? value : 0)

export function tillSaleOf(sale: FakeSale): TillSale {
  const items = (Array.isArray(sale.request.items) ? sale.request.items : []) as Record<string, unknown>[]
  const payments = (Array.isArray(sale.request.payments) ? sale.request.payments : []) as Record<string, unknown>[]
  const customer = (sale.request.customer ?? {}) as { name?: unknown }
  const device = (sale.request.device ?? {}) as { description?: unknown }
  return {
    receiptNo: sale.receiptNo,
    journalId: sale.journalId,
    date: new Date(sale.createdAt).toISOString(),
    cashierName: sale.cashierName,
    storeName: sale.storeName,
    storeId: Number(sale.request.storeId) > 0 ? Number(sale.request.storeId) : null,
    outletName: sale.outletName,
    deviceName: typeof device.description === 'string' && device.description !== '' ? device.description : null,
    customerName: typeof customer.name === 'string' && customer.name !== '' ? customer.name : 'CASH CUSTOMER',
    lines: items.map((item, index) => ({
      stockId: numberOf(item.itemId),
      productId: numberOf(item.itemId),
      description: typeof item.description === 'string' ? item.description : '',
      quantity: numberOf(item.quantity),
      unitPrice: numberOf(item.price),
      percentDiscount: numberOf(item.percentDiscount),
      unitCost: sale.products[index]?.unitCost ?? null,
      category: sale.products[index]?.category ?? null,
      department: sale.products[index]?.department ?? null,
      manufacturer: sale.products[index]?.manufacturer ?? null,
    })),
    payments: payments.map((payment) => ({ type: numberOf(payment.type), amount: numberOf(payment.amount) })),
  }
}

// A sale's cost is fixed when it is made: a later change of a product's cost price leaves it.
export function createSalesBook(onSale: (sale: FakeSale) => void = () => undefined, productOf: ProductOf = () => null): SalesBook {
  const sales: FakeSale[] = []
  const earlier: TillSale[] = []
  // Looked up in the book itself, so a book refilled from a saved day still knows its references.
  const byReference = (reference: string): FakeSale | undefined => sales.find((sale) => sale.uniqueReference === reference)
  return {
    sales,
    earlier,
    tillSales: () => [...earlier, ...sales.map(tillSaleOf)],
    record(request, source, now, origin = Unknown) {
      const reference = source === 'online' ? (typeof request.uniqueReference === 'string' && request.uniqueReference !== '' ? request.uniqueReference : null) : referenceOf(request)
      const held = reference === null ? undefined : byReference(reference)
      if (held) return { sale: held, repeated: true }
      if (!Array.isArray(request.items) || request.items.length === 0) return { refused: 'A sale needs at least one item.' }
      const number = sales.length + 1
      const sale: FakeSale = {
        receiptNo: `R${String(number).padStart(6, '0')}`,
        journalId: 1000 + number,
        uniqueReference: reference,
        offlineReceiptNo: typeof request.offlineReceiptNo === 'string' ? request.offlineReceiptNo : null,
        source,
        createdAt: madeAt(request, source, now),
        request,
        ...origin,
        products: (request.items as unknown[]).map((item) => (typeof item === 'object' && item !== null ? productOf(item as Record<string, unknown>) : null)),
      }
      sales.push(sale)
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
