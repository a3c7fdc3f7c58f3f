import { useQueries } from '@tanstack/react-query'
import { reportKeys } from '../queryKeys.ts'
import { ReportsClient } from '../services/reportClients.ts'
import type { ReportRow } from '../services/reportPage.ts'
import { ChoiceLists, type ChoiceList, type ServedChoiceList } from './tradingFilters.ts'

// The choices of each list; a list that fails to load offers nothing.
export function useChoiceOptions(lists: readonly ServedChoiceList[]): Partial<Record<ChoiceList, ReportRow[]>> {
  const answers = useQueries({
    queries: lists.map((list) => ({
      queryKey: reportKeys.filterOptions(ChoiceLists[list].options),
      queryFn: ({ signal }: { signal: AbortSignal }) => ReportsClient.filterOptions(ChoiceLists[list].options, signal),
    })),
  })
  return Object.fromEntries(lists.map((list, index) => [list, answers[index].data ?? []]))
}
