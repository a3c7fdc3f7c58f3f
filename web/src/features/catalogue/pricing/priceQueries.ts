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
  return {
    client,
    save: useMutation({
      ...once,
      mutationFn: ({ id, outletId, prices }: { id: number; outletId: number; prices: readonly PriceChange[] }) => ProductService.updateProductPrices(id, outletId, prices),
      onSuccess: (_, { id }) => Promise.all([client.invalidateQueries({ queryKey: productKeys.detail(id) }), client.invalidateQueries({ queryKey: productKeys.prices(id) })]),
    }),
    bulk: useMutation({
      ...once,
      mutationFn: ({ ids, type, amounts }: { ids: readonly number[]; type: MarkupType; amounts: Parameters<typeof ProductService.bulkApplyMarkup>[2] }) => ProductService.bulkApplyMarkup(ids, type, amounts),
    }),
  }
}
