import { useQuery } from '@tanstack/react-query'
import { FulfilmentQueries } from './fulfilmentQueries.ts'

// One page of the queue; each filter set has its own key, so an older reply
// never lands on a newer filter.
export function useFulfilmentQueue(statuses: readonly number[], search: string, skip: number) {
  return useQuery(FulfilmentQueries.queue(statuses, search, skip))
}
