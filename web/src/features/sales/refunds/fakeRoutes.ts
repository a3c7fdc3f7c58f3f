import { envelope, problem, unlessDropped, type FakeRoute } from '../../../test/fakeRoute.ts'
import { moveStock, stockBook, type StockBook } from '../../../test/business/stockBook.ts'
import { PaymentType, type PaidRefund, type TillSale, type TillSaleLine, type TillSales } from '../../../test/tillSales.ts'
import { madeBy, signedInUser, userIdOf, type UserNames } from '../../../test/signedInUser.ts'
import { lineValue } from './refundValues.ts'
import { salesBankAccounts } from '../../../test/business/moneyAccounts.ts'

// Refunds as the fake business service keeps them, against the receipts of
// its sales store (`tillSales`); an authorised refund's items go back into the
// store of the sale, in the business's stock book. A repeated key is answered
// by the service's keyed-write rule before these routes. `dropReplies` names routes
// ("POST /sales/refund") whose next answer is lost after the change is made.

interface FakeRefund {
  refundId: number
  receiptNo: string
  date: string
  enteredBy: string
  statusId: number
  approvalSessionId: string | null
  items: { stockId: number; productId: number; description: string; quantity: number; unitPrice: number; percentageDiscount: number }[]
}

// A refund's payment as recorded: the body it came with, who paid it out and when (epoch ms).
export type RefundPayment = Record<string, unknown> & { paidBy: string | null; paidAt: number }

export interface RefundData {
  tillSales: TillSales
  // The business's names for its users, for the records a signed-in user makes.
  userNames: UserNames
  // Quantities refunded before the fake started, by `${receiptNo}/${stockId}`.
  refundedBefore: Record<string, number>
  refunds: FakeRefund[]
  refundPayments: RefundPayment[]
  stock: StockBook
  refundAuthorizations: Record<string, unknown>[]
  bankAccounts: { id: number; description: string }[]
  dropReplies: string[]
}

const line = (stockId: number, productId: number, description: string, quantity: number, unitPrice: number, unitCost: number, percentDiscount = 0): TillSaleLine => ({
  stockId,
  productId,
  description,
  quantity,
  unitPrice,
  percentDiscount,
  unitCost,
  category: 'Grocery',
  department: 'Food',
  manufacturer: 'Dangote',
})

// The receipts the refund screens are tried on, sold before the fake started.
export const refundFixtureSales = (): TillSale[] => [
  {
    receiptNo: 'R-2001',
    journalId: 2001,
    date: '2026-03-01T10:15:00',
    cashierName: 'Tunde Bello',
    storeName: 'Front Store',
    storeId: 1,
    outletName: 'Harbour',
    deviceName: 'Till 1',
    customerName: 'Tolu Adeyemi',
    lines: [line(11, 1, 'Basmati Rice 5kg', 3, 1000, 720, 10), line(12, 2, 'Palm Oil 1L', 2, 850, 600)],
    payments: [{ type: PaymentType.cash, amount: 4400 }],
  },
  {
    receiptNo: 'R-2002',
    journalId: 2002,
    date: '2026-03-01T11:40:00',
    cashierName: 'Tunde Bello',
    storeName: 'Front Store',
    storeId: 1,
    outletName: 'Harbour',
    deviceName: 'Till 1',
    customerName: 'Emeka Obi',
    lines: [line(13, 3, 'Sugar 1kg', 1, 600, 450)],
    payments: [{ type: PaymentType.credit, amount: 600 }],
  },
]

export const refundData = (tillSales?: TillSales): RefundData => {
  const fixture = refundFixtureSales()
  return {
    tillSales: tillSales ?? (() => fixture),
    refundedBefore: { 'R-2001/12': 1, 'R-2002/13': 1 },
    refunds: [],
    refundPayments: [],
    stock: stockBook(),
    userNames: () => null,
    refundAuthorizations: [],
    bankAccounts: salesBankAccounts(),
    dropReplies: [],
  }
}

const saleOf = (data: RefundData, receiptNo: unknown): TillSale | undefined => data.tillSales().find((sale) => sale.receiptNo === receiptNo)

function refunded(data: RefundData, receiptNo: string, stockId: number): number {
  const since = data.refunds
    .filter((refund) => refund.receiptNo === receiptNo)
    .flatMap((refund) => refund.items)
    .filter((item) => item.stockId === stockId)
    .reduce((sum, item) => sum + item.quantity, 0)
  return (data.refundedBefore[`${receiptNo}/${String(stockId)}`] ?? 0) + since
}

// A receipt's line as the refund lookup answers it.
function receiptLine(data: RefundData, sale: TillSale, sold: TillSaleLine) {
  const alreadyRefundedQty = refunded(data, sale.receiptNo, sold.stockId)
  return {
    stockId: sold.stockId,
    productId: sold.productId,
    description: sold.description,
    originalQty: sold.quantity,
    unitPrice: sold.unitPrice,
    percentDiscount: sold.percentDiscount,
    alreadyRefundedQty,
    remainingQty: sold.quantity - alreadyRefundedQty,
  }
}

const hasCreditPayment = (sale: TillSale | undefined): boolean => sale?.payments.some((payment) => payment.type === PaymentType.credit) ?? false

function activeRecord(data: RefundData, refund: FakeRefund): Record<string, unknown> {
  return {
    refundId: refund.refundId,
    receiptNo: refund.receiptNo,
    date: refund.date,
    enteredBy: refund.enteredBy,
    statusId: refund.statusId,
    statusName: refund.statusId === 0 ? 'Pending' : 'Authorized',
    totalAmount: refund.items.reduce((sum, item) => sum + lineValue({ quantity: item.quantity, unitPrice: item.unitPrice, percentDiscount: item.percentageDiscount }), 0),
    hasCreditPayment: hasCreditPayment(saleOf(data, refund.receiptNo)),
    items: refund.items,
  }
}

// Back into the sale's store, under who authorised it.
function returnStock(data: RefundData, refund: FakeRefund, staff: string): void {
  const storeId = saleOf(data, refund.receiptNo)?.storeId ?? null
  if (storeId === null) return
  for (const item of refund.items) moveStock(data.stock, item.productId, storeId, item.quantity, 'sale', staff)
}

export const paidRefunds = (data: RefundData): PaidRefund[] =>
  data.refundPayments.flatMap((payment) => {
    const refund = data.refunds.find((candidate) => candidate.refundId === Number(payment.refundId))
    if (!refund) return []
    const amount = Number(activeRecord(data, refund).totalAmount)
    return [{ paidById: payment.paidBy === null ? null : userIdOf(payment.paidBy), date: new Date(payment.paidAt).toISOString().slice(0, 10), cash: Number(payment.paymentMode) === 0, amount }]
  })

const isPaid = (data: RefundData, refundId: number): boolean => data.refundPayments.some((payment) => Number(payment.refundId) === refundId)

export const refundRoutes: FakeRoute<RefundData>[] = [
  {
    method: 'GET',
    path: '/sales/receipt/:receiptNo',
    answer: (data, { params }) => {
      const sale = saleOf(data, params.receiptNo)
      if (!sale) return problem(404, 'Receipt not found.')
      return envelope({
        receiptNo: sale.receiptNo,
        date: sale.date,
        customerName: sale.customerName,
        hasCreditPayment: hasCreditPayment(sale),
        items: sale.lines.map((sold) => receiptLine(data, sale, sold)),
      })
    },
  },
  {
    method: 'POST',
    path: '/sales/refund',
    answer: (data, { body, header }) => {
      const sale = saleOf(data, body.receiptNo)
      if (!sale) return problem(404, 'Receipt not found.')
      const asked = (Array.isArray(body.items) ? body.items : []) as { stockId?: unknown; quantity?: unknown }[]
      const lines = asked.map((item) => {
        const sold = sale.lines.find((candidate) => candidate.stockId === Number(item.stockId))
        return { item, line: sold && receiptLine(data, sale, sold) }
      })
      if (lines.length === 0 || lines.some(({ item, line }) => !line || Number(item.quantity) <= 0 || Number(item.quantity) > line.remainingQty)) {
        return problem(400, 'The refund quantities are not available on this receipt.')
      }
      const refund: FakeRefund = {
        refundId: 700 + data.refunds.length + 1,
        receiptNo: sale.receiptNo,
        date: new Date().toISOString(),
        enteredBy: madeBy(header('authorization'), data.userNames, 'Till Cashier'),
        statusId: 0,
        approvalSessionId: typeof body.approvalSessionId === 'string' ? body.approvalSessionId : null,
        items: lines.map(({ item, line: found }) => {
          const sold = found as ReturnType<typeof receiptLine>
          return { stockId: sold.stockId, productId: sold.productId, description: sold.description, quantity: Number(item.quantity), unitPrice: sold.unitPrice, percentageDiscount: sold.percentDiscount }
        }),
      }
      data.refunds.push(refund)
      return unlessDropped(data.dropReplies, 'POST /sales/refund', envelope({ refundId: refund.refundId }))
    },
  },
  {
    method: 'GET',
    path: '/sales/refunds/active',
    answer: (data) => envelope(data.refunds.filter((refund) => !isPaid(data, refund.refundId)).map((refund) => activeRecord(data, refund))),
  },
  {
    method: 'POST',
    path: '/sales/refunds/pay',
    answer: (data, { body, header }) => {
      const refund = data.refunds.find((candidate) => candidate.refundId === Number(body.refundId))
      if (!refund) return problem(404, 'Refund not found.')
      if (refund.statusId !== 2) return problem(400, 'The refund is not authorised.')
      data.refundPayments.push({ ...body, paidBy: signedInUser(header('authorization')), paidAt: Date.now() })
      return unlessDropped(data.dropReplies, 'POST /sales/refunds/pay', envelope(true))
    },
  },
  {
    method: 'POST',
    path: '/sales/refunds/:refundId/authorize',
    answer: (data, { params, body, header }) => {
      const refund = data.refunds.find((candidate) => candidate.refundId === Number(params.refundId))
      if (!refund) return problem(404, 'Refund not found.')
      data.refundAuthorizations.push({ refundId: refund.refundId, ...body })
      // Authorised once: a repeat finds it so and returns nothing again.
      if (refund.statusId === 0) returnStock(data, refund, madeBy(header('authorization'), data.userNames, ''))
      refund.statusId = 2
      return envelope(true)
    },
  },
  { method: 'GET', path: '/sales/bank-accounts', answer: (data) => envelope(data.bankAccounts) },
]
