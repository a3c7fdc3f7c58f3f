import { useMutation, useQuery, useQueryClient } from '@tanstack/react-query'
import { writeRetry } from '../../../platform/query/writeRetry.ts'
import { ProductService } from '../productService.ts'
import { productKeys } from '../queryKeys.ts'
import type { MarkupType } from './bulkMarkup.ts'
import type { PriceChange } from './priceRecords.ts'

export function useProductPrices(id: number) {
  return useQuery({ queryKey: productKeys.prices(id), queryFn: () => ProductService.getProductPrices(id), staleTime: 60_000 })
}

// Price writes carry no attempt key: each is sent once.
export function usePriceWrites() {
  const client = useQueryClient()
  const once = writeRetry()
  const pricesChanged = (id: number) => Promise.all([client.invalidateQueries({ queryKey: productKeys.detail(id) }), client.invalidateQueries({ queryKey: productKeys.prices(id) })])
  return {
    client,
    save: useMutation({
      ...once,
      mutationFn: ({ id, outletId, prices }: { id: number; outletId: number; prices: readonly PriceChange[] }) => ProductService.updateProductPrices(id, outletId, prices),
      onSuccess: (_, { id }) => pricesChanged(id),
    }),
    removeLevel: useMutation({ ...once, mutationFn: ({ priceId }: { id: number; priceId: number }) => ProductService.deletePriceLevel(priceId), onSuccess: (_, { id }) => pricesChanged(id) }),
    removeWholesale: useMutation({ ...once, mutationFn: ({ wholeSaleId }: { id: number; wholeSaleId: number }) => ProductService.deleteWholesale(wholeSaleId), onSuccess: (_, { id }) => pricesChanged(id) }),
    bulk: useMutation({
      ...once,
      mutationFn: ({ ids, type, amounts }: { ids: readonly number[]; type: MarkupType; amounts: Parameters<typeof ProductService.bulkApplyMarkup>[2] }) => ProductService.bulkApplyMarkup(ids, type, amounts),
    }),
  }
}
