import { envelope, problem, type FakeRoute } from '../../../test/fakeRoute.ts'

// The product images the fake business service keeps: one record per product
// and picture. `failWrites` refuses every image change when set.
export interface ImageData {
  images: { id: number; productId: number; imageId: number; originalFileName: string; isDefault: boolean; cloudPath: string }[]
  failWrites: boolean
}

export const imageData = (): ImageData => ({
  images: [
    { id: 1, productId: 101, imageId: 11, originalFileName: 'milk-front.png', isDefault: true, cloudPath: 'images/milk-front.png' },
    { id: 2, productId: 101, imageId: 12, originalFileName: 'milk-back.png', isDefault: false, cloudPath: 'images/milk-back.png' },
    { id: 3, productId: 102, imageId: 13, originalFileName: 'bread.png', isDefault: true, cloudPath: 'images/bread.png' },
    { id: 4, productId: 104, imageId: 13, originalFileName: 'bread.png', isDefault: true, cloudPath: 'images/bread.png' },
    { id: 5, productId: 103, imageId: 11, originalFileName: 'milk-front.png', isDefault: true, cloudPath: 'images/milk-front.png' },
  ],
  failWrites: false,
})

const of = (data: ImageData, productId: string) => data.images.filter((image) => image.productId === Number(productId))
const refused = problem(500, 'The image store is unavailable.')

export const imageRoutes: FakeRoute<ImageData>[] = [
  { method: 'GET', path: '/products/:id/images', answer: (data, { params }) => envelope(of(data, params.id)) },
  {
    method: 'GET',
    path: '/products/:id/images/reusable',
    answer: (data, { params, query }) => {
      const search = (query.get('search') ?? '').toLowerCase()
      return envelope(data.images.filter((image) => image.productId !== Number(params.id) && image.originalFileName.toLowerCase().includes(search)))
    },
  },
  {
    method: 'POST',
    path: '/products/:id/images/attach',
    answer: (data, { params, body }) => {
      if (data.failWrites) return refused
      const ids = Array.isArray(body.imageIds) ? body.imageIds.map(Number) : []
      for (const imageId of ids) {
        const source = data.images.find((image) => image.imageId === imageId)
        if (source) data.images.push({ ...source, id: Math.max(...data.images.map((image) => image.id)) + 1, productId: Number(params.id), isDefault: false })
      }
      return envelope(null)
    },
  },
  {
    method: 'POST',
    path: '/products/:id/images/:record/default',
    answer: (data, { params }) => {
      if (data.failWrites) return refused
      for (const image of of(data, params.id)) image.isDefault = image.id === Number(params.record)
      return envelope(null)
    },
  },
  {
    method: 'DELETE',
    path: '/products/:id/images/:record',
    answer: (data, { params }) => {
      if (data.failWrites) return refused
      data.images = data.images.filter((image) => image.id !== Number(params.record))
      return envelope(null)
    },
  },
]
