import { envelope, problem, unlessDropped, type FakeRoute } from '../../../test/fakeRoute.ts'
import type { RefundReceiptLine } from './refundRecords.ts'
import { lineValue } from './refundValues.ts'

// Refunds as the fake business service keeps them; a repeated key is answered
// by the service's keyed-write rule before these routes. `dropReplies` names
// routes ("POST /sales/refund") whose next answer is lost after the change is made.
type FakeReceiptLine = Omit<RefundReceiptLine, 'remainingQty'>

interface FakeRefund {
  refundId: number
  receiptNo: string
  date: string
  enteredBy: string
  statusId: number
  approvalSessionId: string | null
  items: { stockId: number; description: string; quantity: number; unitPrice: number; percentageDiscount: number }[]
}

export interface RefundData {
  refundReceipts: { receiptNo: string; date: string; customerName: string; hasCreditPayment: boolean; items: FakeReceiptLine[] }[]
  refunds: FakeRefund[]
  refundPayments: Record<string, unknown>[]
  refundAuthorizations: Record<string, unknown>[]
  bankAccounts: { id: number; description: string }[]
  dropReplies: string[]
}

export const refundData = (): RefundData => ({
  refundReceipts: [
    {
      receiptNo: 'R-2001',
      date: '2026-03-01T10:15:00',
      customerName: 'Tolu Adeyemi',
      hasCreditPayment: false,
      items: [
        { stockId: 11, productId: 1, description: 'Basmati Rice 5kg', originalQty: 3, unitPrice: 1000, percentDiscount: 10, alreadyRefundedQty: 0 },
        { stockId: 12, productId: 2, description: 'Palm Oil 1L', originalQty: 2, unitPrice: 850, percentDiscount: 0, alreadyRefundedQty: 1 },
      ],
    },
    {
      receiptNo: 'R-2002',
      date: '2026-03-01T11:40:00',
      customerName: 'Emeka Obi',
      hasCreditPayment: true,
      items: [{ stockId: 13, productId: 3, description: 'Sugar 1kg', originalQty: 1, unitPrice: 600, percentDiscount: 0, alreadyRefundedQty: 1 }],
    },
  ],
  refunds: [],
  refundPayments: [],
  refundAuthorizations: [],
  bankAccounts: [
    { id: 22, description: 'Zenith Current' },
    { id: 23, description: 'GTB Savings' },
  ],
  dropReplies: [],
})

const remaining = (line: FakeReceiptLine): number => line.originalQty - line.alreadyRefundedQty

function activeRecord(data: RefundData, refund: FakeRefund): Record<string, unknown> {
  const receipt = data.refundReceipts.find((candidate) => candidate.receiptNo === refund.receiptNo)
  return {
    refundId: refund.refundId,
    receiptNo: refund.receiptNo,
    date: refund.date,
    enteredBy: refund.enteredBy,
    statusId: refund.statusId,
    statusName: refund.statusId === 0 ? 'Pending' : 'Authorized',
    totalAmount: refund.items.reduce((sum, item) => sum + lineValue({ quantity: item.quantity, unitPrice: item.unitPrice, percentDiscount: item.percentageDiscount }), 0),
    hasCreditPayment: receipt?.hasCreditPayment ?? false,
    items: refund.items,
  }
}

const isPaid = (data: RefundData, refundId: number): boolean => data.refundPayments.some((payment) => Number(payment.refundId) === refundId)

export const refundRoutes: FakeRoute<RefundData>[] = [
  {
    method: 'GET',
    path: '/sales/receipt/:receiptNo',
    answer: (data, { params }) => {
      const receipt = data.refundReceipts.find((candidate) => candidate.receiptNo === params.receiptNo)
      if (!receipt) return problem(404, 'Receipt not found.')
      return envelope({ ...receipt, items: receipt.items.map((line) => ({ ...line, remainingQty: remaining(line) })) })
    },
  },
  {
    method: 'POST',
    path: '/sales/refund',
    answer: (data, { body }) => {
      const receipt = data.refundReceipts.find((candidate) => candidate.receiptNo === body.receiptNo)
      if (!receipt) return problem(404, 'Receipt not found.')
      const asked = (Array.isArray(body.items) ? body.items : []) as { stockId?: unknown; quantity?: unknown }[]
      const lines = asked.map((item) => ({ item, line: receipt.items.find((candidate) => candidate.stockId === Number(item.stockId)) }))
      if (lines.length === 0 || lines.some(({ item, line }) => !line || Number(item.quantity) <= 0 || Number(item.quantity) > remaining(line))) {
        return problem(400, 'The refund quantities are not available on this receipt.')
      }
      const refund: FakeRefund = {
        refundId: 700 + data.refunds.length + 1,
        receiptNo: receipt.receiptNo,
        date: '2026-03-02T09:30:00',
        enteredBy: 'Till Cashier',
        statusId: 0,
        approvalSessionId: typeof body.approvalSessionId === 'string' ? body.approvalSessionId : null,
        items: lines.map(({ item, line }) => {
          const found = line as FakeReceiptLine
          found.alreadyRefundedQty += Number(item.quantity)
          return { stockId: found.stockId, description: found.description, quantity: Number(item.quantity), unitPrice: found.unitPrice, percentageDiscount: found.percentDiscount }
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
    answer: (data, { body }) => {
      const refund = data.refunds.find((candidate) => candidate.refundId === Number(body.refundId))
      if (!refund) return problem(404, 'Refund not found.')
      if (refund.statusId !== 2) return problem(400, 'The refund is not authorised.')
      data.refundPayments.push({ ...body })
      return unlessDropped(data.dropReplies, 'POST /sales/refunds/pay', envelope(true))
    },
  },
  {
    method: 'POST',
    path: '/sales/refunds/:refundId/authorize',
    answer: (data, { params, body }) => {
      const refund = data.refunds.find((candidate) => candidate.refundId === Number(params.refundId))
      if (!refund) return problem(404, 'Refund not found.')
      data.refundAuthorizations.push({ refundId: refund.refundId, ...body })
      refund.statusId = 2
      return envelope(true)
    },
  },
  { method: 'GET', path: '/sales/bank-accounts', answer: (data) => envelope(data.bankAccounts) },
]
