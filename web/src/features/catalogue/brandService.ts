import { z } from 'zod'
import { ApiClient, type ApiRequestOptions } from '../../platform/api/apiClient.ts'
import { readReply } from '../../platform/api/readReply.ts'
import { signedIn } from '../../platform/auth/signedIn.ts'
import { BrandDefaultImage, BrandDefaultImageMap, BrandDetailRecord, BrandImageList, RenamePreviewList, VariantsCreated, type BrandDetail, type BrandImage, type RenamePreviewRow, type TagPair } from './brandRecords.ts'
import { loggedCall } from './loggedCall.ts'
import { replyRows } from './wireRecord.ts'

const call = (label: string, reply: ApiRequestOptions['reply'] = 'body'): ApiRequestOptions => ({ ...signedIn(), reply, label })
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

export const BrandService = {
  updateBrand: (id: number, { flags, ...fields }: BrandUpdate) =>
    logged('Update Brand', async () => (await ApiClient.put(`/brands/${String(id)}`, { ...fields, ...flags }, call('Update Brand'))).data),
  getRenamePreview: (id: number, newName: string): Promise<RenamePreviewRow[]> =>
    logged('Preview Brand Rename', async () =>
      readReply(RenamePreviewList, replyRows((await ApiClient.get(`/brands/${String(id)}/rename-preview?newName=${encodeURIComponent(newName)}`, call('Preview Brand Rename', 'json'))).data), 'Preview Brand Rename'),
    ),
  getBrand: (id: number): Promise<BrandDetail> =>
    logged('Fetch Brand Detail', async () => readReply(BrandDetailRecord, (await ApiClient.get(`/brands/${String(id)}`, call('Fetch Brand Detail'))).data, 'Fetch Brand Detail')),
  getBrandImages: (id: number): Promise<BrandImage[]> =>
    logged('Fetch Brand Images', async () => readReply(BrandImageList, replyRows((await ApiClient.get(`/brands/${String(id)}/images`, call('Fetch Brand Images', 'json'))).data), 'Fetch Brand Images')),
  getBrandDefaultImage: (id: number): Promise<number | null> =>
    logged('Fetch Brand Default Image', async () => readReply(BrandDefaultImage, (await ApiClient.get(`/brands/${String(id)}/default-image`, call('Fetch Brand Default Image'))).data, 'Fetch Brand Default Image')),
  setBrandDefaultImage: (id: number, productImageId: number) =>
    logged('Set Brand Default Image', async () => (await ApiClient.post(`/brands/${String(id)}/default-image`, { productImageId }, call('Set Brand Default Image'))).data),
  getBrandDefaultImageMap: (): Promise<ReadonlyMap<number, string>> =>
    logged('Fetch Brand Default Images', async () => readReply(BrandDefaultImageMap, (await ApiClient.get('/brands/default-images', call('Fetch Brand Default Images'))).data, 'Fetch Brand Default Images')),
  getNextProductCode: (): Promise<string> =>
    logged('Fetch Next Product Code', async () => readReply(NextCode, (await ApiClient.get('/products/next-code', call('Fetch Next Product Code'))).data, 'Fetch Next Product Code')),
  createBrandWithVariants: (brand: BrandFields, batch: VariantBatch) =>
    logged('Create Brand With Variants', async () => readReply(VariantsCreated, (await ApiClient.post('/brands/with-variants', { brand, ...batchBody(batch) }, call('Create Brand With Variants'))).data, 'Create Brand With Variants')),
  addVariantsToBrand: (id: number, batch: VariantBatch) =>
    logged('Add Variants To Brand', async () => readReply(VariantsCreated, (await ApiClient.post(`/brands/${String(id)}/variants`, batchBody(batch), call('Add Variants To Brand'))).data, 'Add Variants To Brand')),
}
