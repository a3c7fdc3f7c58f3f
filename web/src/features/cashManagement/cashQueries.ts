import { useQuery, useQueryClient } from '@tanstack/react-query'
import { figureReadBack, recordsReadBack, useWrite } from '../../shared/attemptKeys/index.ts'
import { CashControlService, moveCashToBank, recordEvacuation, type CashQuery, type CashToBank, type Evacuation } from './cashControlService.ts'
import { cashAccountBreakdownKeys, cashEvacuationDetailsKeys, cashEvacuationSummaryKeys } from './queryKeys.ts'

const Live = { staleTime: 30_000, refetchInterval: 60_000 }

export const useEvacuationSummary = (filters: CashQuery) =>
  useQuery({ queryKey: cashEvacuationSummaryKeys.list(filters), queryFn: () => CashControlService.summary(filters), ...Live })

export const useAccountBreakdown = (filters: CashQuery) =>
  useQuery({ queryKey: cashAccountBreakdownKeys.list(filters), queryFn: () => CashControlService.breakdown(filters), ...Live })

export const useEvacuationDetails = (staffId: number | null, date: string, purchases: boolean) =>
  useQuery({
    queryKey: cashEvacuationDetailsKeys.detail({ staffId, date, purchases }),
    queryFn: () => CashControlService.details(staffId ?? 0, date, purchases),
    enabled: staffId !== null,
  })

export function useRecordEvacuation(staffId: number, date: string, purchases: boolean) {
  const client = useQueryClient()
  return useWrite<Evacuation, unknown>({
    endpoint: recordEvacuation,
    kind: 'cash-evacuation',
    scope: `${String(staffId)}:${date}:${String(purchases)}`,
    send: (evacuation, signal) => CashControlService.evacuate(evacuation, signal),
    // The service knows an evacuation by no key: its cashier's details for the
    // day show whether one of that amount landed.
    readBack: recordsReadBack(
      async (evacuation: Evacuation) =>
        (await CashControlService.details(evacuation.staffId, evacuation.date, evacuation.isPurchase)).items
          .filter((item) => item.credit === evacuation.amount)
          .map((item) => ({ evacuationId: item.evacuationId, credit: item.credit })),
      (): unknown => null,
      'the cashier’s evacuation details',
    ),
    reload: () =>
      Promise.all([
        client.invalidateQueries({ queryKey: cashEvacuationSummaryKeys.all }),
        client.invalidateQueries({ queryKey: cashEvacuationDetailsKeys.detail({ staffId, date, purchases }) }),
      ]),
  })
}

export function useCashToBank() {
  const client = useQueryClient()
  return useWrite<CashToBank, unknown>({
    endpoint: moveCashToBank,
    kind: 'cash-to-bank',
    scope: 'dialog',
    send: (transfer, signal) => CashControlService.cashToBank(transfer, signal),
    // Known by no key: the bank account's inflow for the day shows whether it landed.
    readBack: figureReadBack(
      async (transfer: CashToBank) =>
        (await CashControlService.breakdown({ date: transfer.date, outletId: null, purchases: false })).items
          .filter((item) => item.accountId === transfer.bankAccountId)
          .reduce((sum, item) => sum + item.inflow, 0),
      (transfer) => transfer.amount,
      null,
      'the account breakdown for the day',
    ),
    reload: () =>
      Promise.all([cashEvacuationSummaryKeys.all, cashEvacuationDetailsKeys.all, cashAccountBreakdownKeys.all].map((queryKey) => client.invalidateQueries({ queryKey }))),
  })
}
