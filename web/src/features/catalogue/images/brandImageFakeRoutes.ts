import { envelope, type FakeRoute } from '../../../test/fakeRoute.ts'
import type { CatalogueData } from '../fakeRoutes.ts'

// A brand's images are those of its variants.
export const brandImageRoutes: FakeRoute<CatalogueData>[] = [
  {
    method: 'GET',
    path: '/brands/:id/images',
    answer: (data, { params }) => {
      const variants = new Map(data.products.filter((item) => item.brandId === Number(params.id)).map((item) => [item.id, item]))
      return envelope(
        data.images.images.flatMap((image) => {
          const variant = variants.get(image.productId)
          return variant ? [{ productImageId: image.id, productId: image.productId, productCode: variant.code, productDescription: variant.description, isDefaultForProduct: image.isDefault, cloudUrl: image.cloudUrl ?? '' }] : []
        }),
      )
    },
  },
  { method: 'GET', path: '/brands/:id/default-image', answer: (data, { params }) => envelope(data.images.brandDefaults[Number(params.id)] ?? null) },
  {
    method: 'POST',
    path: '/brands/:id/default-image',
    answer: (data, { params, body }) => {
      data.images.brandDefaults[Number(params.id)] = Number(body.productImageId)
      return envelope(null)
    },
  },
]
