import { keepPreviousData, queryOptions } from '@tanstack/react-query'
import { FulfilmentService } from './fulfilmentService.ts'
import { fulfilmentKeys } from './queryKeys.ts'

// The query options of the fulfilment reads.
export const FulfilmentQueries = {
  // Each filter set has its own key, so an older reply never lands on a newer filter.
  queue: (statuses: readonly number[], search: string, skip: number) =>
    queryOptions({ queryKey: fulfilmentKeys.list({ statuses, search, skip }), queryFn: ({ signal }) => FulfilmentService.queue(statuses, search, skip, signal), placeholderData: keepPreviousData }),
  // A closed invoice is not read again.
  invoice: (invoiceId: string, closed: boolean) =>
    queryOptions({ queryKey: fulfilmentKeys.detail(invoiceId), queryFn: ({ signal }) => FulfilmentService.invoice(invoiceId, signal), enabled: !closed, retry: false, refetchOnWindowFocus: false }),
}
