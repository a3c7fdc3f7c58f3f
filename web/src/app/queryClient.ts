import { QueryClient } from '@tanstack/react-query'

export const QueryDefaults = {
  staleTime: 300_000,
  gcTime: 600_000,
  retry: 2,
  refetchOnWindowFocus: true,
  refetchOnReconnect: true,
} as const

export function createQueryClient(): QueryClient {
  return new QueryClient({
    // A write is never repeated on its own: a retry is the user's, through
    // the keyed write of shared/attemptKeys.
    defaultOptions: { queries: { ...QueryDefaults }, mutations: { retry: 0 } },
  })
}
