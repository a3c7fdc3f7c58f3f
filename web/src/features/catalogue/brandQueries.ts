import { useMutation, useQuery, useQueryClient } from '@tanstack/react-query'
import { writeRetry } from '../../platform/query/writeRetry.ts'
import { BrandService, type BrandFields, type VariantBatch } from './brandService.ts'
import { CustomTagService } from './customTagService.ts'
import { brandKeys, productKeys, tagKeys } from './queryKeys.ts'

const Minute = 60_000

export function useBrand(id: number) {
  return useQuery({ queryKey: brandKeys.detail(id), queryFn: () => BrandService.getBrand(id), staleTime: Minute, gcTime: 5 * Minute, enabled: id > 0 })
}

export function useBrandImages(id: number) {
  return useQuery({ queryKey: brandKeys.images(id), queryFn: () => BrandService.getBrandImages(id), staleTime: Minute, gcTime: 5 * Minute, enabled: id > 0 })
}

// A new brand's code: asked afresh each time, never taken from the cache.
export function useNextProductCode(enabled: boolean) {
  return useQuery({ queryKey: brandKeys.nextCode(), queryFn: BrandService.getNextProductCode, staleTime: 0, gcTime: 0, enabled })
}

// The wizard's writes create products: each is sent once.
export function useVariantWrites() {
  const client = useQueryClient()
  const once = writeRetry()
  const changed = async (brandId: number) => {
    await Promise.all([client.invalidateQueries({ queryKey: brandKeys.all }), client.invalidateQueries({ queryKey: brandKeys.detail(brandId) }), client.invalidateQueries({ queryKey: productKeys.lists() })])
  }
  return {
    submit: useMutation({
      ...once,
      mutationFn: ({ brandId, brand, batch }: { brandId: number | null; brand: BrandFields; batch: VariantBatch }) => (brandId === null ? BrandService.createBrandWithVariants(brand, batch) : BrandService.addVariantsToBrand(brandId, batch)),
      onSuccess: (created) => changed(created.brandId),
    }),
    addOption: useMutation({
      ...once,
      mutationFn: ({ tagId, description }: { tagId: number; description: string }) => CustomTagService.createTagItem(tagId, description),
      onSuccess: () => client.invalidateQueries({ queryKey: tagKeys.all }),
    }),
  }
}
