import { z } from 'zod'
import { ApiClient, type ApiRequestOptions } from '../../../platform/api/apiClient.ts'
import { readReply } from '../../../platform/api/readReply.ts'
import { signedIn } from '../../../platform/auth/signedIn.ts'
import { loggedCall } from '../loggedCall.ts'
import { camelFirst, number0, text, textOrNull } from '../wireRecord.ts'

const flag = (fallback: boolean) => z.unknown().optional().transform((value) => (typeof value === 'boolean' ? value : value === 'true' || value === 'True' || value === '1' ? true : value === 'false' || value === 'False' || value === '0' ? false : fallback))

export const ProductImage = z.preprocess(
  camelFirst,
  z.object({
    id: number0,
    productId: number0,
    imageId: number0,
    fileName: text,
    originalFileName: text,
    active: flag(true),
    sortOrder: number0,
    isDefault: flag(false),
    createdOn: textOrNull,
    createdBy: text,
    cloudPath: text,
    ecommercePath: text,
    cloudUrl: text,
    ecommerceUrl: text,
    url: text,
  }),
)
export type ProductImage = z.infer<typeof ProductImage>
const ProductImageList = z.array(ProductImage)

export type Rendition = 'cloud' | 'ecommerce'

// The address of a rendition: its own address, else the generic one, else its
// storage path (made absolute unless it is a web address); null without any.
export function imageAddress(image: ProductImage, rendition: Rendition): string | null {
  const own = rendition === 'cloud' ? image.cloudUrl : image.ecommerceUrl
  if (own !== '') return own
  if (image.url !== '') return image.url
  const path = rendition === 'cloud' ? image.cloudPath : image.ecommercePath
  if (path === '') return null
  return path.startsWith('http') || path.startsWith('/') ? path : `/${path}`
}

// The image the product shows: its default, else its first.
export const shownImage = (images: readonly ProductImage[]): ProductImage | undefined => images.find((image) => image.isDefault) ?? images.at(0)

// The reusable pictures not attached yet, each picture once.
export function reusableChoices(reusable: readonly ProductImage[], attached: readonly ProductImage[]): ProductImage[] {
  const seen = new Set(attached.map((image) => image.imageId))
  return reusable.filter((image) => {
    if (seen.has(image.imageId)) return false
    seen.add(image.imageId)
    return true
  })
}

const call = (label: string): ApiRequestOptions => ({ ...signedIn(), reply: 'body', label })
const logged = loggedCall('ProductService')
const images = (id: number) => `/products/${String(id)}/images`

const imageList = (label: string, path: string): Promise<ProductImage[]> =>
  logged(label, async () => {
    const reply = await ApiClient.get(path, call(label))
    return readReply(ProductImageList, Array.isArray(reply.data) ? reply.data : [], label)
  })

// Both renditions of one cut picture, sent together.
export interface ImageUpload {
  cloud: Blob
  ecommerce: Blob
  // The chosen file's name, "" when it had none.
  fileName: string
  isDefault: boolean
}

export const UnnamedImage = 'product-image.jpg'

function uploadForm(upload: ImageUpload): FormData {
  const form = new FormData()
  const name = upload.fileName || UnnamedImage
  form.append('cloudImage', upload.cloud, name)
  form.append('ecommerceImage', upload.ecommerce, name)
  form.append('originalFileName', upload.fileName)
  form.append('isDefault', String(upload.isDefault))
  return form
}

export const ProductImageService = {
  getProductImages: (id: number): Promise<ProductImage[]> => imageList('Get Product Images', images(id)),
  getReusableProductImages: (id: number, search: string): Promise<ProductImage[]> => {
    const query = new URLSearchParams()
    if (search.trim() !== '') query.set('search', search.trim())
    return imageList('Get Reusable Product Images', `${images(id)}/reusable${query.size > 0 ? `?${query.toString()}` : ''}`)
  },
  uploadProductImage: (id: number, upload: ImageUpload): Promise<ProductImage> =>
    logged('Upload Product Image', async () => {
      const reply = await ApiClient.post(`${images(id)}/upload`, uploadForm(upload), call('Upload Product Image'))
      return readReply(ProductImage, reply.data ?? {}, 'Upload Product Image')
    }),
  attachProductImages: (id: number, imageIds: readonly number[]) => logged('Attach Product Images', () => ApiClient.post(`${images(id)}/attach`, { imageIds }, call('Attach Product Images'))),
  setDefaultProductImage: (id: number, recordId: number) => logged('Set Default Product Image', () => ApiClient.post(`${images(id)}/${String(recordId)}/default`, undefined, call('Set Default Product Image'))),
  deleteProductImage: (id: number, recordId: number) => logged('Delete Product Image', () => ApiClient.delete(`${images(id)}/${String(recordId)}`, call('Delete Product Image'))),
}
