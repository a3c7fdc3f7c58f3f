import { useQueries } from '@tanstack/react-query'
import type { ReportRow } from '../services/reportPage.ts'
import { ChoiceLists, type ChoiceList, type ServedChoiceList } from './tradingFilters.ts'
import { ReportQueries } from '../reportQueries.ts'

// The choices of each list; a list that fails to load offers nothing.
export function useChoiceOptions(lists: readonly ServedChoiceList[]): Partial<Record<ChoiceList, ReportRow[]>> {
  const answers = useQueries({
    queries: lists.map((list) => ReportQueries.filterOptions(ChoiceLists[list].options)),
  })
  return Object.fromEntries(lists.map((list, index) => [list, answers[index].data ?? []]))
}
