import { envelope, problem, type FakeRoute } from '../../test/fakeRoute.ts'
import type { CatalogueData } from './fakeCatalogueData.ts'

const brandOf = (data: CatalogueData, id: string) => data.brands.find((entry) => entry.id === Number(id))

// The images of the brand's variants, as the product images keep them.
const brandImages = (data: CatalogueData, brandId: number) => {
  const variants = data.products.filter((item) => item.brandId === brandId)
  return data.images.images.flatMap((image) => {
    const variant = variants.find((item) => item.id === image.productId)
    return variant ? [{ image, variant }] : []
  })
}

// The default names an image that still belongs to the brand, else none.
const defaultOf = (data: CatalogueData, brandId: number) => {
  const id = data.brands.find((entry) => entry.id === brandId)?.defaultImageId
  return brandImages(data, brandId).find(({ image }) => image.id === id)?.image ?? null
}

// The fake business service's brand images and brand default images.
export const brandImageRoutes: FakeRoute<CatalogueData>[] = [
  {
    method: 'GET',
    path: '/brands/default-images',
    answer: (data) =>
      envelope(Object.fromEntries(data.brands.flatMap((brand) => {
        const image = defaultOf(data, brand.id)
        return image ? [[String(brand.id), image.cloudUrl ?? `/${image.cloudPath}`]] : []
      }))),
  },
  {
    method: 'GET',
    path: '/brands/:id/images',
    answer: (data, { params }) =>
      envelope(brandImages(data, Number(params.id)).map(({ image, variant }) => ({ ProductImageId: image.id, ProductId: variant.id, ProductCode: variant.code, ProductDescription: variant.description, IsDefaultForProduct: image.isDefault, CloudUrl: image.cloudUrl ?? `/${image.cloudPath}` }))),
  },
  { method: 'GET', path: '/brands/:id/default-image', answer: (data, { params }) => envelope(defaultOf(data, Number(params.id))?.id ?? null) },
  {
    method: 'POST',
    path: '/brands/:id/default-image',
    answer: (data, { params, body, path }) => {
      data.writes.push({ path, body })
      const brand = brandOf(data, params.id)
      if (!brand) return problem(404, 'Brand not found')
      if (data.images.failWrites) return problem(500, 'The image store is unavailable.')
      const id = Number(body.productImageId)
      if (!brandImages(data, brand.id).some(({ image }) => image.id === id)) return problem(400, 'The image does not belong to this brand.')
      brand.defaultImageId = id
      return envelope(null)
    },
  },
]
