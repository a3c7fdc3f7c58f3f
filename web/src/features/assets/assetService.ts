import { z } from 'zod'
import { ApiClient } from '../../platform/api/apiClient.ts'
import { ApiError } from '../../platform/api/apiError.ts'
import { readReply } from '../../platform/api/readReply.ts'
import { signedIn } from '../../platform/auth/signedIn.ts'

const Num = z.coerce.number().catch(0)
const Text = z.string().nullish().transform((value) => value ?? '')
const Choice = z.looseObject({ id: z.coerce.number(), description: Text })
export type Choice = z.output<typeof Choice>
const Choices = z.array(Choice).catch([])

const Catalogue = z.looseObject({
  categories: Choices,
  suppliers: Choices,
  assetAccounts: Choices,
  depreciationAccounts: Choices,
  paymentAccounts: Choices,
  capabilities: z
    .looseObject({ manageAssets: z.boolean().catch(false), approve: z.boolean().catch(false), manageCategories: z.boolean().catch(false) })
    .catch({ manageAssets: false, approve: false, manageCategories: false }),
})
export type AssetCatalogue = z.output<typeof Catalogue>

const Asset = z.looseObject({
  id: z.coerce.number(),
  tagNo: Text,
  description: Text,
  categoryId: Num,
  category: Text,
  supplier: Text,
  purchaseDate: Text,
  currentValue: Num,
  status: Text,
  approved: z.boolean().catch(false),
})
export type AssetRow = z.output<typeof Asset>

const Detail = Asset.extend({
  assetAccount: Text,
  depreciationAccount: Text,
  approvedBy: Text,
  approvedOn: Text,
  schedule: z.array(z.looseObject({ id: z.coerce.number(), date: Text, amount: Num, journalId: z.coerce.number().nullish() })).catch([]),
})
export type AssetDetail = z.output<typeof Detail>

export const RequestFailedText = 'The request could not be completed.'

// The service's errors joined by blanks, else its message, else our words.
export function assetFailureText(error: unknown): string {
  if (error instanceof ApiError) {
    const errors = error.errors.filter((entry): entry is string => typeof entry === 'string' && entry !== '')
    if (error.status !== 0 && errors.length > 0) return errors.join(' ')
    if (error.status !== 0 && error.title) return error.title
  }
  return RequestFailedText
}

const call = (label: string, signal?: AbortSignal) => ({ ...signedIn(), reply: 'body' as const, label, signal })
const id = (value: number): string => encodeURIComponent(String(value))

export const FixedAssetService = {
  catalogue: async (): Promise<AssetCatalogue> => readReply(Catalogue, (await ApiClient.get('/fixed-assets/catalogue', call('Get Asset Catalogue'))).data, 'Get Asset Catalogue'),
  list: async (): Promise<AssetRow[]> => readReply(z.array(Asset), (await ApiClient.get('/fixed-assets', call('Get Fixed Assets'))).data, 'Get Fixed Assets'),
  get: async (assetId: number): Promise<AssetDetail> => readReply(Detail, (await ApiClient.get(`/fixed-assets/${id(assetId)}`, call('Get Fixed Asset'))).data, 'Get Fixed Asset'),
  create: async (body: Record<string, unknown>, signal?: AbortSignal): Promise<unknown> => (await ApiClient.post('/fixed-assets', body, call('Register Asset', signal))).data,
  update: async (assetId: number, body: Record<string, unknown>, signal?: AbortSignal): Promise<unknown> =>
    (await ApiClient.put(`/fixed-assets/${id(assetId)}`, body, call('Update Asset', signal))).data,
  remove: async (assetId: number): Promise<unknown> => (await ApiClient.delete(`/fixed-assets/${id(assetId)}`, call('Delete Asset'))).data,
  approve: async (assetId: number): Promise<unknown> => (await ApiClient.post(`/fixed-assets/${id(assetId)}/approve`, {}, call('Approve Asset'))).data,
  createCategory: async (description: string): Promise<unknown> => (await ApiClient.post('/fixed-assets/categories', { description }, call('Save Category'))).data,
  updateCategory: async (categoryId: number, description: string): Promise<unknown> =>
    (await ApiClient.put(`/fixed-assets/categories/${id(categoryId)}`, { id: categoryId, description }, call('Save Category'))).data,
  removeCategory: async (categoryId: number): Promise<unknown> => (await ApiClient.delete(`/fixed-assets/categories/${id(categoryId)}`, call('Delete Category'))).data,
} as const
