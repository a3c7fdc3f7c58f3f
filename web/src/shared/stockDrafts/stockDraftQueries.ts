import { queryOptions } from '@tanstack/react-query'
import type { DocumentSource } from '../layaways/documentSource.ts'
import { listServerDrafts, stockDraftKeys } from './serverDrafts.ts'

export const StockDraftQueries = {
  // Read again each time a list of drafts is shown.
  serverDrafts: (source: DocumentSource) => queryOptions({ queryKey: stockDraftKeys.list(source), queryFn: () => listServerDrafts(source), refetchOnMount: 'always', retry: false }),
}
