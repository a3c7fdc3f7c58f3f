import { z } from 'zod'
import { ApiClient, type ApiRequestOptions } from '../../../platform/api/apiClient.ts'
import { members, record } from '../../../platform/api/memberNames.ts'
import { readReply } from '../../../platform/api/readReply.ts'
import { signedIn } from '../../../platform/auth/signedIn.ts'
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

const call = (label: string, extra: ApiRequestOptions = {}): ApiRequestOptions => ({ ...signedIn(), reply: 'body', label, ...extra })

export const RefundService = {
  async fetchReceipt(receiptNo: string): Promise<RefundReceipt> {
    const reply = await ApiClient.get(`/sales/receipt/${encodeURIComponent(receiptNo)}`, call('Get Receipt'))
    return readReply(Receipt, reply.data, 'Get Receipt')
  },

  // The new refund's id, null when the service named none.
  async submitRefund(request: RefundRequest, signal?: AbortSignal): Promise<number | null> {
    const reply = await ApiClient.post('/sales/refund', request, call('Submit Refund', { signal }))
    return readReply(Created, reply.data, 'Submit Refund')
  },

  async payRefund(payment: RefundPayment, signal?: AbortSignal): Promise<unknown> {
    return (await ApiClient.post('/sales/refunds/pay', payment, call('Pay Refund', { signal }))).data
  },

  async getActiveRefunds(search = ''): Promise<ActiveRefund[]> {
    const query = search.trim() === '' ? '' : `?search=${encodeURIComponent(search.trim())}`
    const reply = await ApiClient.get(`/sales/refunds/active${query}`, call('Get Active Refunds'))
    return readReply(RefundList, reply.data, 'Get Active Refunds')
  },

  async authorizeRefund(refundId: number, body: { approvalSessionId?: string }): Promise<unknown> {
    return (await ApiClient.post(`/sales/refunds/${String(refundId)}/authorize`, body, call('Authorize Refund'))).data
  },
}
