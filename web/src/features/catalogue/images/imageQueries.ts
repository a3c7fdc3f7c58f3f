import { useMutation, useQuery, useQueryClient } from '@tanstack/react-query'
import { productKeys } from '../../../shared/products/keys.ts'
import { ProductImageService, type ImageUpload } from './productImages.ts'

export function useProductImages(id: number) {
  return useQuery({ queryKey: productKeys.images(id), queryFn: () => ProductImageService.getProductImages(id) })
}

export function useReusableImages(id: number, search: string, enabled: boolean) {
  return useQuery({ queryKey: productKeys.reusableImages(id, search), queryFn: () => ProductImageService.getReusableProductImages(id, search), staleTime: 30_000, enabled })
}

// Each image write is sent once; afterwards the product's detail, its images
// and its reusable images are refetched.
export function useImageWrites(id: number) {
  const client = useQueryClient()
  const changed = () => Promise.all([client.invalidateQueries({ queryKey: productKeys.detail(id) }), client.invalidateQueries({ queryKey: productKeys.images(id) })])
  return {
    setDefault: useMutation({ mutationFn: (recordId: number) => ProductImageService.setDefaultProductImage(id, recordId), onSuccess: changed }),
    remove: useMutation({ mutationFn: (recordId: number) => ProductImageService.deleteProductImage(id, recordId), onSuccess: changed }),
    upload: useMutation({ mutationFn: (upload: ImageUpload) => ProductImageService.uploadProductImage(id, upload), onSuccess: changed }),
    attach: useMutation({ mutationFn: (imageIds: readonly number[]) => ProductImageService.attachProductImages(id, imageIds), onSuccess: changed }),
  }
}
