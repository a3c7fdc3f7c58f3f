import { useMutation, useQuery, useQueryClient } from '@tanstack/react-query'
import { ApiError } from '../../platform/api/apiError.ts'
import { describeError } from '../../platform/api/describeError.ts'
import { writeRetry } from '../../platform/query/writeRetry.ts'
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

export const LostReplyText = 'The connection was lost before the service answered, so this may already be recorded. Check the evacuation list before trying again.'

// No readable answer (lost, timed out or cut short) may hide a recorded write:
// the user checks before sending again.
export function cashWriteFailure(error: unknown, fallback: string): string {
  return error instanceof ApiError && error.status === 0 ? LostReplyText : describeError(error, fallback)
}

export function useRecordEvacuation() {
  const client = useQueryClient()
  return useMutation({
    ...writeRetry(),
    mutationFn: (evacuation: Evacuation) => CashControlService.evacuate(evacuation),
    onSuccess: async (_reply, evacuation) => {
      await Promise.all([
        client.invalidateQueries({ queryKey: cashEvacuationSummaryKeys.all }),
        client.invalidateQueries({ queryKey: cashEvacuationDetailsKeys.detail({ staffId: evacuation.staffId, date: evacuation.date, purchases: evacuation.isPurchase }) }),
      ])
    },
  })
}

export function useCashToBank() {
  const client = useQueryClient()
  return useMutation({
    ...writeRetry(),
    mutationFn: (transfer: CashToBank) => CashControlService.cashToBank(transfer),
    onSuccess: async () => {
      await Promise.all(
        [cashEvacuationSummaryKeys.all, cashEvacuationDetailsKeys.all, cashAccountBreakdownKeys.all].map((queryKey) => client.invalidateQueries({ queryKey })),
      )
    },
  })
}
