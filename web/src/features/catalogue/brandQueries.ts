import { useMutation, useQuery, useQueryClient, type QueryClient } from '@tanstack/react-query'
import { BrandService, type BrandFields, type BrandUpdate, type VariantBatch } from './brandService.ts'
import { CustomTagService } from './customTagService.ts'
import { ProductImageService } from './images/productImages.ts'
import { productKeys } from '../../shared/products/keys.ts'
import { brandKeys, tagKeys } from './queryKeys.ts'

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

// Brand id to the address of its default image, for the brand rows of the products list.
export function useBrandDefaultImageMap() {
  return useQuery({ queryKey: brandKeys.defaultImageMap(), queryFn: BrandService.getBrandDefaultImageMap, staleTime: 2 * Minute, gcTime: 10 * Minute })
}

// The brand page's image writes, each sent once. Both change the brand's
// images and the default image map; a removal changes the variant's own
// images too.
export function useBrandImageWrites(brandId: number) {
  const client = useQueryClient()
  const brandImagesChanged = () => Promise.all([client.invalidateQueries({ queryKey: brandKeys.images(brandId) }), client.invalidateQueries({ queryKey: brandKeys.defaultImageMap() })])
  return {
    // An image edited elsewhere (the crop editor) changed them too.
    changed: brandImagesChanged,
    setDefault: useMutation({ mutationFn: (productImageId: number) => BrandService.setBrandDefaultImage(brandId, productImageId), onSuccess: brandImagesChanged }),
    remove: useMutation({
      mutationFn: ({ productId, productImageId }: { productId: number; productImageId: number }) => ProductImageService.deleteProductImage(productId, productImageId),
      onSuccess: (_, { productId }) => Promise.all([brandImagesChanged(), client.invalidateQueries({ queryKey: productKeys.detail(productId) }), client.invalidateQueries({ queryKey: productKeys.images(productId) })]),
    }),
  }
}

// A new brand's code: asked afresh each time, never taken from the cache.
export function useNextProductCode(enabled: boolean) {
  return useQuery({ queryKey: brandKeys.nextCode(), queryFn: BrandService.getNextProductCode, staleTime: 0, gcTime: 0, enabled })
}

// The wizard's writes create products: each is sent once.
export function useVariantWrites() {
  const client = useQueryClient()
  return {
    submit: useMutation({
      mutationFn: ({ brandId, brand, batch }: { brandId: number | null; brand: BrandFields; batch: VariantBatch }) => (brandId === null ? BrandService.createBrandWithVariants(brand, batch) : BrandService.addVariantsToBrand(brandId, batch)),
      onSuccess: (created) => brandChanged(client, created.brandId),
    }),
    addAttribute: useMutation({
      mutationFn: ({ description, values }: { description: string; values: readonly string[] }) => CustomTagService.createTagWithItems(description, values),
      onSuccess: () => client.invalidateQueries({ queryKey: tagKeys.all }),
    }),
    addOption: useMutation({
      mutationFn: ({ tagId, description }: { tagId: number; description: string }) => CustomTagService.createTagItem(tagId, description),
      onSuccess: () => client.invalidateQueries({ queryKey: tagKeys.all }),
    }),
  }
}

// A brand update changes its variants too: sent once.
export function useUpdateBrand() {
  const client = useQueryClient()
  return useMutation({
    mutationFn: ({ id, update }: { id: number; update: BrandUpdate }) => BrandService.updateBrand(id, update),
    onSuccess: (_, { id }) => brandChanged(client, id),
  })
}
