import { useMutation, useQuery, useQueryClient } from '@tanstack/react-query'
import { DeviceService } from '../../../platform/storage/deviceService.ts'
import { recordsReadBack, useWrite, type ReadBack } from '../../../shared/attemptKeys/index.ts'
import { refundKeys } from './queryKeys.ts'
import { payRefund, RefundService, submitRefund, type RefundRequest } from './refundService.ts'
import type { RefundPayment } from './refundValues.ts'

export function useActiveRefunds() {
  return useQuery({ queryKey: refundKeys.lists(), queryFn: () => RefundService.getActiveRefunds() })
}

// The service knows a refund by no key: the receipt's active refunds show
// whether one of the same lines landed.
const refundReadBack = recordsReadBack(
  async (request: RefundRequest) =>
    (await RefundService.getActiveRefunds(request.receiptNo))
      .filter((refund) => refund.receiptNo === request.receiptNo && sameQuantities(refund.items, request.items))
      .map((refund) => refund.refundId),
  (refundId): number | null => refundId,
  'the active refunds of the receipt',
)

const sameQuantities = (held: readonly { quantity: number }[], asked: readonly { quantity: number }[]): boolean =>
  held.length === asked.length && held.every((item, index) => item.quantity === asked[index].quantity)

// Nor a refund's payment: a paid refund leaves the active refunds.
const paymentReadBack: ReadBack<RefundPayment, unknown> = {
  read: async (payment) => (await RefundService.getActiveRefunds()).some((refund) => refund.refundId === payment.refundId),
  landed: (awaiting, stillAwaiting) => (awaiting === true && stillAwaiting === false ? { result: null } : null),
  where: 'the active refunds',
}

// A refund and its payment move money, the active refunds reloaded after each
// so an unconfirmed one shows.
export function useSubmitRefund() {
  const queryClient = useQueryClient()
  return useWrite<RefundRequest, number | null>({
    endpoint: submitRefund,
    kind: 'refund',
    scope: 'new-refund',
    send: (request, signal) => RefundService.submitRefund(request, signal),
    readBack: refundReadBack,
    reload: () => queryClient.invalidateQueries({ queryKey: refundKeys.all }),
  })
}

export function usePayRefund(refundId: number) {
  const queryClient = useQueryClient()
  return useWrite<RefundPayment, unknown>({
    endpoint: payRefund,
    kind: 'refund-payment',
    scope: String(refundId),
    send: (payment, signal) => RefundService.payRefund(payment, signal),
    readBack: paymentReadBack,
    reload: () => queryClient.invalidateQueries({ queryKey: refundKeys.all }),
  })
}

export function useAuthorizeRefund() {
  const queryClient = useQueryClient()
  return useMutation({
    mutationFn: ({ refundId, approvalSessionId }: { refundId: number; approvalSessionId: string | null }) =>
      RefundService.authorizeRefund(refundId, approvalSessionId === null ? {} : { approvalSessionId }),
    onSettled: () => queryClient.invalidateQueries({ queryKey: refundKeys.all }),
  })
}

export async function pointOfSaleId(): Promise<number> {
  const id = Number(await DeviceService.getPointOfSaleId())
  return Number.isFinite(id) && id > 0 ? id : 0
}

export const BankAccountMissingText = 'Please select a bank account.'
