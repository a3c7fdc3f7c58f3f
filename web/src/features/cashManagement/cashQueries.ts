import { useQuery, useQueryClient } from '@tanstack/react-query'
import { useKeyedWrite } from '../../shared/attemptKeys/index.ts'
import { CashControlService, type CashQuery, type CashToBank, type Evacuation } from './cashControlService.ts'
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
  return useKeyedWrite<Evacuation, unknown>({
    kind: 'cash-evacuation',
    scope: `${String(staffId)}:${date}:${String(purchases)}`,
    send: (evacuation, signal) => CashControlService.evacuate(evacuation, signal),
    reload: () =>
      Promise.all([
        client.invalidateQueries({ queryKey: cashEvacuationSummaryKeys.all }),
        client.invalidateQueries({ queryKey: cashEvacuationDetailsKeys.detail({ staffId, date, purchases }) }),
      ]),
  })
}

export function useCashToBank() {
  const client = useQueryClient()
  return useKeyedWrite<CashToBank, unknown>({
    kind: 'cash-to-bank',
    scope: 'dialog',
    send: (transfer, signal) => CashControlService.cashToBank(transfer, signal),
    reload: () =>
      Promise.all([cashEvacuationSummaryKeys.all, cashEvacuationDetailsKeys.all, cashAccountBreakdownKeys.all].map((queryKey) => client.invalidateQueries({ queryKey }))),
  })
}
