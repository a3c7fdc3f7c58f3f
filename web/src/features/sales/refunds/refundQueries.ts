import { useMutation, useQuery, useQueryClient } from '@tanstack/react-query'
import { DeviceService } from '../../../platform/storage/deviceService.ts'
import { useKeyedWrite } from '../../../shared/attemptKeys/index.ts'
import { refundKeys } from './queryKeys.ts'
import { RefundService, type RefundRequest } from './refundService.ts'
import type { RefundPayment } from './refundValues.ts'

export function useActiveRefunds() {
  return useQuery({ queryKey: refundKeys.lists(), queryFn: () => RefundService.getActiveRefunds() })
}

// A refund and its payment move money: keyed writes, the active refunds
// reloaded after each so an unconfirmed one shows.
export function useSubmitRefund() {
  const queryClient = useQueryClient()
  return useKeyedWrite<RefundRequest, number | null>({
    kind: 'refund',
    scope: 'new-refund',
    send: (request, signal) => RefundService.submitRefund(request, signal),
    reload: () => queryClient.invalidateQueries({ queryKey: refundKeys.all }),
  })
}

export function usePayRefund(refundId: number) {
  const queryClient = useQueryClient()
  return useKeyedWrite<RefundPayment, unknown>({
    kind: 'refund-payment',
    scope: String(refundId),
    send: (payment, signal) => RefundService.payRefund(payment, signal),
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
