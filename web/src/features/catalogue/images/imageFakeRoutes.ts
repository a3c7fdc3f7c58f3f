import { envelope, problem, type FakeRoute } from '../../../test/fakeRoute.ts'

export interface FakeFile {
  fileName: string
  type: string
  size: number
  // A data address of the bytes, so the saved picture can be shown.
  address: string
}

interface FakeImage {
  id: number
  productId: number
  imageId: number
  originalFileName: string
  isDefault: boolean
  cloudPath: string
  cloudUrl?: string
  ecommerceUrl?: string
  // The two files an upload carried.
  renditions?: { cloud: FakeFile; ecommerce: FakeFile }
}

// The product images the fake business service keeps: one record per product
// and picture. `failWrites` refuses every image change when set,
// `failNextUpload` only the next upload, `failDeletes` every removal.
export interface ImageData {
  images: FakeImage[]
  failWrites: boolean
  failNextUpload?: boolean
  failDeletes?: boolean
  // The upload is kept but its reply does not name the new image.
  silentUploads?: boolean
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
const nextOf = (numbers: readonly number[]) => Math.max(0, ...numbers) + 1

const isFile = (value: unknown): value is FakeFile => typeof value === 'object' && value !== null && 'address' in value && 'fileName' in value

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
    path: '/products/:id/images/upload',
    answer: (data, { params, body }) => {
      if (data.failWrites || data.failNextUpload) {
        data.failNextUpload = false
        return refused
      }
      const { cloudImage: cloud, ecommerceImage: ecommerce } = body
      if (!isFile(cloud) || !isFile(ecommerce)) return problem(400, 'Both image renditions are required.')
      const isDefault = body.isDefault === 'true'
      if (isDefault) for (const image of of(data, params.id)) image.isDefault = false
      const id = nextOf(data.images.map((image) => image.id))
      const record: FakeImage = {
        id,
        productId: Number(params.id),
        imageId: nextOf(data.images.map((image) => image.imageId)),
        originalFileName: typeof body.originalFileName === 'string' ? body.originalFileName : '',
        isDefault,
        cloudPath: `images/${String(id)}-cloud`,
        cloudUrl: cloud.address,
        ecommerceUrl: ecommerce.address,
        renditions: { cloud, ecommerce },
      }
      data.images.push(record)
      return envelope(data.silentUploads ? null : record)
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
        if (source) data.images.push({ ...source, id: nextOf(data.images.map((image) => image.id)), productId: Number(params.id), isDefault: false })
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
      if (data.failWrites || data.failDeletes) return refused
      data.images = data.images.filter((image) => image.id !== Number(params.record))
      return envelope(null)
    },
  },
]
