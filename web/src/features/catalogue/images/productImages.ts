import { z } from 'zod'
import { endpoint } from '../../../platform/api/endpoint.ts'
import { Acknowledged } from '../../../platform/api/acknowledged.ts'
import { loggedCall } from '../../../shared/serviceCalls/loggedCall.ts'
import { arrayRows, camelFirst, number0, text, textOrNull } from '../wireRecord.ts'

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

const logged = loggedCall('ProductService')
const images = (id: number) => `/products/${String(id)}/images`
type ImageRecord = { id: number; recordId: number }
const image = ({ id, recordId }: ImageRecord) => `${images(id)}/${String(recordId)}`

const ImageRows = z.preprocess(arrayRows, ProductImageList)
const getImages = endpoint({ method: 'GET', path: images, reply: ImageRows, label: 'Get Product Images' })
const getReusable = endpoint({ method: 'GET', path: ({ id, search }: { id: number; search: string }) => `${images(id)}/reusable${search}`, reply: ImageRows, label: 'Get Reusable Product Images' })
const uploadImage = endpoint({ method: 'POST', safety: 'plain', path: (id: number) => `${images(id)}/upload`, reply: z.preprocess((value) => value ?? {}, ProductImage), label: 'Upload Product Image' })
const attachImages = endpoint({ method: 'POST', safety: 'plain', path: (id: number) => `${images(id)}/attach`, reply: Acknowledged, label: 'Attach Product Images' })
const setDefaultImage = endpoint({ method: 'POST', safety: 'plain', path: (record: ImageRecord) => `${image(record)}/default`, reply: Acknowledged, label: 'Set Default Product Image' })
const deleteImage = endpoint({ method: 'DELETE', safety: 'plain', path: image, reply: Acknowledged, label: 'Delete Product Image' })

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
  getProductImages: (id: number): Promise<ProductImage[]> => logged(getImages.label, () => getImages({ params: id })),
  getReusableProductImages: (id: number, search: string): Promise<ProductImage[]> => {
    const query = new URLSearchParams()
    if (search.trim() !== '') query.set('search', search.trim())
    return logged(getReusable.label, () => getReusable({ params: { id, search: query.size > 0 ? `?${query.toString()}` : '' } }))
  },
  uploadProductImage: (id: number, upload: ImageUpload): Promise<ProductImage> => logged(uploadImage.label, () => uploadImage({ params: id, body: uploadForm(upload) })),
  attachProductImages: (id: number, imageIds: readonly number[]) => logged(attachImages.label, () => attachImages({ params: id, body: { imageIds } })),
  setDefaultProductImage: (id: number, recordId: number) => logged(setDefaultImage.label, () => setDefaultImage({ params: { id, recordId } })),
  deleteProductImage: (id: number, recordId: number) => logged(deleteImage.label, () => deleteImage({ params: { id, recordId } })),
}
