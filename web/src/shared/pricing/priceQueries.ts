import { useMutation, useQuery, useQueryClient } from '@tanstack/react-query'
import { productKeys } from '../products/keys.ts'
import type { PriceChange } from './priceRecords.ts'
import { PriceService, sendPriceChanges } from './priceService.ts'

export function useProductPrices(id: number) {
  return useQuery({ queryKey: productKeys.prices(id), queryFn: () => PriceService.getProductPrices({ params: id }), staleTime: 60_000 })
}

// A saved edit leaves the product's detail and prices to be read again.
export function usePriceSave() {
  const client = useQueryClient()
  return useMutation({
    mutationFn: ({ id, outletId, prices }: { id: number; outletId: number; prices: readonly PriceChange[] }) => sendPriceChanges(id, outletId, prices),
    onSuccess: (_, { id }) => Promise.all([client.invalidateQueries({ queryKey: productKeys.detail(id) }), client.invalidateQueries({ queryKey: productKeys.prices(id) })]),
  })
}
