import { keepPreviousData, useQuery } from '@tanstack/react-query'
import { FulfilmentService } from './fulfilmentService.ts'
import { fulfilmentKeys } from './queryKeys.ts'

// One page of the queue; each filter set has its own key, so an older reply
// never lands on a newer filter.
export function useFulfilmentQueue(statuses: readonly number[], search: string, skip: number) {
  return useQuery({
    queryKey: fulfilmentKeys.list({ statuses, search, skip }),
    queryFn: ({ signal }) => FulfilmentService.queue(statuses, search, skip, signal),
    placeholderData: keepPreviousData,
  })
}
