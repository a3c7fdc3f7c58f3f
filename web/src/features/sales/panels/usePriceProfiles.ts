import { useQuery } from '@tanstack/react-query'
import { SalesQueries } from '../salesQueries.ts'

export function usePriceProfiles(enabled = true) {
  return useQuery({ ...SalesQueries.priceProfiles(), enabled })
}
