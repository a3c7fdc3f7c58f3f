import { useMutation, useQueryClient } from '@tanstack/react-query'
import { ProductService } from '../productService.ts'
import { productKeys } from '../../../shared/products/keys.ts'
import type { NewPriceLevel } from './levelDraft.ts'
import type { NewPriceProfile } from './profileDraft.ts'
import type { NewWholesale } from './wholesaleDraft.ts'

// Price writes carry no attempt key: each is sent once.
export function usePriceWrites() {
  const client = useQueryClient()
  const pricesChanged = (id: number) => Promise.all([client.invalidateQueries({ queryKey: productKeys.detail(id) }), client.invalidateQueries({ queryKey: productKeys.prices(id) })])
  return {
    client,
    // The reloads after an added definition; a failed refetch rejects, so the
    // caller can say the change is made but not yet shown.
    reloadPrices: (id: number) => Promise.all([client.invalidateQueries({ queryKey: productKeys.detail(id) }), client.invalidateQueries({ queryKey: productKeys.prices(id) }, { throwOnError: true })]),
    reloadAllPrices: () => client.invalidateQueries({ queryKey: productKeys.allPrices() }, { throwOnError: true }),
    addLevel: useMutation({ mutationFn: (level: NewPriceLevel) => ProductService.createPriceLevel(level) }),
    addWholesale: useMutation({ mutationFn: (row: NewWholesale) => ProductService.createWholesale(row) }),
    addProfile: useMutation({ mutationFn: (profile: NewPriceProfile) => ProductService.createPriceProfile(profile) }),
    removeLevel: useMutation({ mutationFn: ({ priceId }: { id: number; priceId: number }) => ProductService.deletePriceLevel(priceId), onSuccess: (_, { id }) => pricesChanged(id) }),
    removeWholesale: useMutation({ mutationFn: ({ wholeSaleId }: { id: number; wholeSaleId: number }) => ProductService.deleteWholesale(wholeSaleId), onSuccess: (_, { id }) => pricesChanged(id) }),
  }
}
