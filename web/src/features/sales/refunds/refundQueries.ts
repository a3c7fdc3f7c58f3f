import { useMutation, useQuery, useQueryClient } from '@tanstack/react-query'
import { ApiError } from '../../../platform/api/apiError.ts'
import { describeError } from '../../../platform/api/describeError.ts'
import { writeRetry } from '../../../platform/query/writeRetry.ts'
import { DeviceService } from '../../../platform/storage/deviceService.ts'
import { refundKeys } from './queryKeys.ts'
import { RefundService, type RefundRequest } from './refundService.ts'
import { refundPayment, type RefundPaymentMode } from './refundValues.ts'

export const UnconfirmedRefundText = 'The service did not confirm this refund, so it may have been recorded. Check the active refunds before trying again.'
export const UnconfirmedPaymentText = 'The service did not confirm this payment, so it may have been made. Check the active refunds before trying again.'

// No answer, no answer in time, or an answer that could not be read: the
// service may have done what was asked.
const unconfirmed = (error: unknown): boolean => error instanceof ApiError && error.status === 0

// The words for a failed refund write: a refusal in the service's words, an
// unconfirmed one with the advice to look before sending it again.
export const refundWriteFailure = (error: unknown, fallback: string, unconfirmedText: string): string =>
  unconfirmed(error) ? unconfirmedText : describeError(error, fallback)

export function useActiveRefunds() {
  return useQuery({ queryKey: refundKeys.lists(), queryFn: () => RefundService.getActiveRefunds() })
}

// Refund writes move money without an attempt key: sent once, never repeated
// by the query cache; the list reloads either way, so an unconfirmed one shows.
function useRefundWrite<Variables, Result>(write: (variables: Variables) => Promise<Result>) {
  const queryClient = useQueryClient()
  return useMutation({
    ...writeRetry(),
    mutationFn: write,
    onSettled: () => queryClient.invalidateQueries({ queryKey: refundKeys.all }),
  })
}

export const useSubmitRefund = () => useRefundWrite((request: RefundRequest) => RefundService.submitRefund(request))

export const useAuthorizeRefund = () =>
  useRefundWrite(({ refundId, approvalSessionId }: { refundId: number; approvalSessionId: string | null }) =>
    RefundService.authorizeRefund(refundId, approvalSessionId === null ? {} : { approvalSessionId }),
  )

async function pointOfSaleId(): Promise<number> {
  const id = Number(await DeviceService.getPointOfSaleId())
  return Number.isFinite(id) && id > 0 ? id : 0
}

export const BankAccountMissingText = 'Please select a bank account.'

export const usePayRefund = () =>
  useRefundWrite(async ({ refundId, mode, bankAccountId }: { refundId: number; mode: RefundPaymentMode; bankAccountId: number | null }) => {
    const payment = refundPayment(refundId, mode, bankAccountId, await pointOfSaleId())
    if (payment === null) throw new Error(BankAccountMissingText)
    return RefundService.payRefund(payment)
  })
