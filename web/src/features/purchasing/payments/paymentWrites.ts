import { useQueryClient } from '@tanstack/react-query'
import { useWrite } from '../../../shared/attemptKeys/index.ts'
import { transactorKeys } from '../../../shared/transactorAccounts/index.ts'
import { availablePaymentKeys, supplyKeys, transactorLedgerKeys } from '../queryKeys.ts'
import { SupplyService, type PaymentFields } from '../supplyService.ts'

// The three payment writes, each under a key that belongs to its body: ended
// by an answer, kept after no answer so "Retry" sends the same key again.

export const PaymentFailureText = 'Failed to record payment.'

function useReload() {
  const client = useQueryClient()
  return () =>
    Promise.all([supplyKeys.all, availablePaymentKeys.all, transactorKeys.all, transactorLedgerKeys.all].map((queryKey) => client.invalidateQueries({ queryKey })))
}

export type InvoicePayment = PaymentFields & { supplyId: number }

export function useInvoicePayment(supplyId: number) {
  const reload = useReload()
  return useWrite({
    endpoint: SupplyService.recordSupplyPayment,
    kind: 'invoice-payment',
    scope: String(supplyId),
    send: ({ supplyId: id, ...body }: InvoicePayment, signal) => SupplyService.recordSupplyPayment({ params: id, body, signal }),
    reload,
  })
}

export interface Allocation {
  supplyId: number
  paymentId: number
  amount: number
}

export function useAllocation(supplyId: number) {
  const reload = useReload()
  return useWrite({
    endpoint: SupplyService.allocateSupplyPayment,
    kind: 'supply-allocation',
    scope: String(supplyId),
    send: ({ supplyId: id, ...body }: Allocation, signal) => SupplyService.allocateSupplyPayment({ params: id, body, signal }),
    reload,
  })
}

export type SupplierPayment = PaymentFields & { supplierId: number; storeId: number }

export function useSupplierPayment() {
  const reload = useReload()
  return useWrite({
    endpoint: SupplyService.recordSupplierPayment,
    kind: 'supplier-payment',
    scope: 'advance',
    send: (body: SupplierPayment, signal) => SupplyService.recordSupplierPayment({ body, signal }),
    reload,
  })
}
