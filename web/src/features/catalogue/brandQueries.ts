import { useMutation, useQuery, useQueryClient, type QueryClient } from '@tanstack/react-query'
import { writeRetry } from '../../platform/query/writeRetry.ts'
import { BrandService, type BrandFields, type BrandUpdate, type VariantBatch } from './brandService.ts'
import { CustomTagService } from './customTagService.ts'
import { brandKeys, productKeys, tagKeys } from './queryKeys.ts'

const Minute = 60_000

// A brand's change reaches the brands, that brand and the product lists.
const brandChanged = async (client: QueryClient, id: number) => {
  await Promise.all([client.invalidateQueries({ queryKey: brandKeys.all }), client.invalidateQueries({ queryKey: brandKeys.detail(id) }), client.invalidateQueries({ queryKey: productKeys.lists() })])
}

export function useBrand(id: number) {
  return useQuery({ queryKey: brandKeys.detail(id), queryFn: () => BrandService.getBrand(id), staleTime: Minute, gcTime: 5 * Minute, enabled: id > 0 })
}

export function useBrandImages(id: number) {
  return useQuery({ queryKey: brandKeys.images(id), queryFn: () => BrandService.getBrandImages(id), staleTime: Minute, gcTime: 5 * Minute, enabled: id > 0 })
}

export function useBrandDefaultImage(id: number) {
  return useQuery({ queryKey: brandKeys.defaultImage(id), queryFn: () => BrandService.getBrandDefaultImage(id), staleTime: Minute, gcTime: 5 * Minute, enabled: id > 0 })
}

// A brand's images changed (an image edited, or the default moved).
export function useBrandImagesChanged(id: number) {
  const client = useQueryClient()
  return () => Promise.all([client.invalidateQueries({ queryKey: brandKeys.images(id) }), client.invalidateQueries({ queryKey: brandKeys.defaultImage(id) })])
}

export function useSetBrandDefaultImage(id: number) {
  const changed = useBrandImagesChanged(id)
  return useMutation({ ...writeRetry(), mutationFn: (productImageId: number) => BrandService.setBrandDefaultImage(id, productImageId), onSuccess: changed })
}

// A new brand's code: asked afresh each time, never taken from the cache.
export function useNextProductCode(enabled: boolean) {
  return useQuery({ queryKey: brandKeys.nextCode(), queryFn: BrandService.getNextProductCode, staleTime: 0, gcTime: 0, enabled })
}

// The wizard's writes create products: each is sent once.
export function useVariantWrites() {
  const client = useQueryClient()
  const once = writeRetry()
  return {
    submit: useMutation({
      ...once,
      mutationFn: ({ brandId, brand, batch }: { brandId: number | null; brand: BrandFields; batch: VariantBatch }) => (brandId === null ? BrandService.createBrandWithVariants(brand, batch) : BrandService.addVariantsToBrand(brandId, batch)),
      onSuccess: (created) => brandChanged(client, created.brandId),
    }),
    addAttribute: useMutation({
      ...once,
      mutationFn: ({ description, values }: { description: string; values: readonly string[] }) => CustomTagService.createTagWithItems(description, values),
      onSuccess: () => client.invalidateQueries({ queryKey: tagKeys.all }),
    }),
    addOption: useMutation({
      ...once,
      mutationFn: ({ tagId, description }: { tagId: number; description: string }) => CustomTagService.createTagItem(tagId, description),
      onSuccess: () => client.invalidateQueries({ queryKey: tagKeys.all }),
    }),
  }
}

// A brand update changes its variants too: sent once.
export function useUpdateBrand() {
  const client = useQueryClient()
  return useMutation({
    ...writeRetry(),
    mutationFn: ({ id, update }: { id: number; update: BrandUpdate }) => BrandService.updateBrand(id, update),
    onSuccess: (_, { id }) => brandChanged(client, id),
  })
}
