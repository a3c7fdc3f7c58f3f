import { z } from 'zod'
import { endpoint } from '../../platform/api/endpoint.ts'
import { Acknowledged } from '../../platform/api/acknowledged.ts'
import { BrandDefaultImage, BrandDefaultImageMap, BrandDetailRecord, BrandImageList, RenamePreviewList, VariantsCreated, type BrandDetail, type BrandImage, type RenamePreviewRow, type TagPair } from './brandRecords.ts'
import { loggedCall } from '../../shared/serviceCalls/loggedCall.ts'
import { replyRows } from './wireRecord.ts'

const logged = loggedCall('BrandService')

export interface BrandFields {
  code: string
  description: string
  manufacturerId: number
  categoryId: number
}

export type VariantFlag = 'taxable' | 'watched' | 'online' | 'allowFractions' | 'rawMaterial' | 'produce'

export interface VariantSpec {
  code: string
  description: string
  costPrice: number
  price: number
  tagPairs: TagPair[]
}

// What every wizard submission carries beside its variants.
export interface VariantBatch {
  unit: string
  flags: Partial<Record<VariantFlag, boolean>>
  variants: VariantSpec[]
}

export const VariantFlags: readonly VariantFlag[] = ['taxable', 'watched', 'online', 'allowFractions', 'rawMaterial', 'produce']

const batchBody = ({ unit, flags, variants }: VariantBatch) => ({ unit, ...Object.fromEntries(VariantFlags.map((flag) => [flag, flags[flag] ?? false])), variants })

const NextCode = z.unknown().transform((value) => {
  const code = typeof value === 'object' && value !== null ? ((value as Record<string, unknown>).code ?? (value as Record<string, unknown>).Code) : value
  return typeof code === 'string' || typeof code === 'number' ? String(code) : ''
})

export interface BrandUpdate extends BrandFields {
  productDescriptionUpdates?: { productId: number; description: string }[]
  // Only the flags the user changed.
  flags: Partial<Record<VariantFlag, boolean>>
}

const brand = (id: number, step = '') => `/brands/${String(id)}${step}`
const updateBrand = endpoint({ method: 'PUT', safety: 'plain', path: (id: number) => brand(id), reply: Acknowledged, label: 'Update Brand' })
const renamePreview = endpoint({
  method: 'GET',
  path: ({ id, newName }: { id: number; newName: string }) => brand(id, `/rename-preview?newName=${encodeURIComponent(newName)}`),
  reply: z.preprocess(replyRows, RenamePreviewList),
  read: 'json',
  label: 'Preview Brand Rename',
})
const getBrand = endpoint({ method: 'GET', path: (id: number) => brand(id), reply: BrandDetailRecord, label: 'Fetch Brand Detail' })
const getImages = endpoint({ method: 'GET', path: (id: number) => brand(id, '/images'), reply: z.preprocess(replyRows, BrandImageList), read: 'json', label: 'Fetch Brand Images' })
const getDefaultImage = endpoint({ method: 'GET', path: (id: number) => brand(id, '/default-image'), reply: BrandDefaultImage, label: 'Fetch Brand Default Image' })
const setDefaultImage = endpoint({ method: 'POST', safety: 'plain', path: (id: number) => brand(id, '/default-image'), reply: Acknowledged, label: 'Set Brand Default Image' })
const getDefaultImageMap = endpoint({ method: 'GET', path: '/brands/default-images', reply: BrandDefaultImageMap, label: 'Fetch Brand Default Images' })
const getNextCode = endpoint({ method: 'GET', path: '/products/next-code', reply: NextCode, label: 'Fetch Next Product Code' })
const createWithVariants = endpoint({ method: 'POST', safety: 'plain', path: '/brands/with-variants', reply: VariantsCreated, label: 'Create Brand With Variants' })
const addVariants = endpoint({ method: 'POST', safety: 'plain', path: (id: number) => brand(id, '/variants'), reply: VariantsCreated, label: 'Add Variants To Brand' })

export const BrandService = {
  updateBrand: (id: number, { flags, ...fields }: BrandUpdate) => logged(updateBrand.label, () => updateBrand({ params: id, body: { ...fields, ...flags } })),
  getRenamePreview: (id: number, newName: string): Promise<RenamePreviewRow[]> => logged(renamePreview.label, () => renamePreview({ params: { id, newName } })),
  getBrand: (id: number): Promise<BrandDetail> => logged(getBrand.label, () => getBrand({ params: id })),
  getBrandImages: (id: number): Promise<BrandImage[]> => logged(getImages.label, () => getImages({ params: id })),
  getBrandDefaultImage: (id: number): Promise<number | null> => logged(getDefaultImage.label, () => getDefaultImage({ params: id })),
  setBrandDefaultImage: (id: number, productImageId: number) => logged(setDefaultImage.label, () => setDefaultImage({ params: id, body: { productImageId } })),
  getBrandDefaultImageMap: (): Promise<ReadonlyMap<number, string>> => logged(getDefaultImageMap.label, () => getDefaultImageMap()),
  getNextProductCode: (): Promise<string> => logged(getNextCode.label, () => getNextCode()),
  createBrandWithVariants: (fields: BrandFields, batch: VariantBatch) => logged(createWithVariants.label, () => createWithVariants({ body: { brand: fields, ...batchBody(batch) } })),
  addVariantsToBrand: (id: number, batch: VariantBatch) => logged(addVariants.label, () => addVariants({ params: id, body: batchBody(batch) })),
}
