import { z } from 'zod'
import { endpoint } from '../../../platform/api/endpoint.ts'
import { Acknowledged } from '../../../platform/api/acknowledged.ts'
import { members, record } from '../../../platform/api/memberNames.ts'
import type { ActiveRefund, RefundReceipt, RefundReceiptLine, RefundRequest } from './refundRecords.ts'
import type { RefundPayment } from './refundValues.ts'

export type { ActiveRefund, RefundReceipt, RefundReceiptLine, RefundRequest } from './refundRecords.ts'

export const RefundStatus = { pending: 0, authorised: 2 } as const

const Text = z.union([z.string(), z.number()]).transform(String)
const text = Text.nullable().optional().catch('').transform((value) => value ?? '')
const number = z.coerce.number().catch(0)

const ReceiptLine = members({
  stockId: number,
  productId: number,
  description: text,
  originalQty: number,
  unitPrice: number,
  percentDiscount: number,
  alreadyRefundedQty: number,
  remainingQty: number,
}) satisfies z.ZodType<RefundReceiptLine>
const Receipt = members({ receiptNo: Text, date: text, customerName: text, items: z.array(ReceiptLine).catch([]) }) satisfies z.ZodType<RefundReceipt>
const Created = record({ refundId: z.coerce.number().nullable().optional().catch(null) }).transform((reply) => reply.refundId ?? null)
const Refund = members({
  refundId: number,
  receiptNo: text,
  date: text,
  enteredBy: text,
  statusId: number,
  statusName: text,
  totalAmount: number,
  hasCreditPayment: z.boolean().catch(false),
  items: z.array(members({ description: text, quantity: number, unitPrice: number, percentageDiscount: number })).catch([]),
}) satisfies z.ZodType<ActiveRefund>
// A list reply: null or an unreadable list is empty; each entry must read.
const listOf = <Entry extends z.ZodType>(entry: Entry) =>
  z
    .array(z.unknown())
    .nullable()
    .catch([])
    .transform((entries) => entries ?? [])
    .pipe(z.array(entry))
const RefundList = listOf(Refund)

const getReceipt = endpoint({ method: 'GET', path: (receiptNo: string) => `/sales/receipt/${encodeURIComponent(receiptNo)}`, reply: Receipt, label: 'Get Receipt' })
export const submitRefund = endpoint({ method: 'POST', safety: { readBack: 'Get Active Refunds' }, path: '/sales/refund', reply: Created, label: 'Submit Refund' })
export const payRefund = endpoint({ method: 'POST', safety: { readBack: 'Get Active Refunds' }, path: '/sales/refunds/pay', reply: Acknowledged, label: 'Pay Refund' })
const getActive = endpoint({ method: 'GET', path: (search: string) => `/sales/refunds/active${search}`, reply: RefundList, label: 'Get Active Refunds' })
const authorizeRefund = endpoint({ method: 'POST', safety: 'plain', path: (refundId: number) => `/sales/refunds/${String(refundId)}/authorize`, reply: Acknowledged, label: 'Authorize Refund' })

export const RefundService = {
  fetchReceipt: (receiptNo: string): Promise<RefundReceipt> => getReceipt({ params: receiptNo }),
  // The new refund's id, null when the service named none.
  submitRefund: (request: RefundRequest, signal?: AbortSignal): Promise<number | null> => submitRefund({ body: request, signal }),
  payRefund: (payment: RefundPayment, signal?: AbortSignal): Promise<Acknowledged> => payRefund({ body: payment, signal }),
  getActiveRefunds: (search = ''): Promise<ActiveRefund[]> => getActive({ params: search.trim() === '' ? '' : `?search=${encodeURIComponent(search.trim())}` }),
  authorizeRefund: (refundId: number, body: { approvalSessionId?: string }): Promise<Acknowledged> => authorizeRefund({ params: refundId, body }),
}
