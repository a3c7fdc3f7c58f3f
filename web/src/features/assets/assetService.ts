import { z } from 'zod'
import { ApiError, saysSomething } from '../../platform/api/apiError.ts'
import { endpoint } from '../../platform/api/endpoint.ts'
import { Acknowledged } from '../../platform/api/acknowledged.ts'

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
    // A bare status word ("Forbidden") is the client's filler, not the service's words.
    const errors = error.errors.filter(saysSomething)
    if (error.status !== 0 && errors.length > 0) return errors.join(' ')
    if (error.status !== 0 && saysSomething(error.title)) return error.title
  }
  return RequestFailedText
}

const id = (value: number): string => encodeURIComponent(String(value))

const getCatalogue = endpoint({ method: 'GET', path: '/fixed-assets/catalogue', reply: Catalogue, label: 'Get Asset Catalogue' })
const getAssets = endpoint({ method: 'GET', path: '/fixed-assets', reply: z.array(Asset), label: 'Get Fixed Assets' })
const getAsset = endpoint({ method: 'GET', path: (assetId: number) => `/fixed-assets/${id(assetId)}`, reply: Detail, label: 'Get Fixed Asset' })
export const registerAsset = endpoint({ method: 'POST', safety: { readBack: 'Get Fixed Assets' }, path: '/fixed-assets', reply: Acknowledged, label: 'Register Asset' })
export const updateAsset = endpoint({ method: 'PUT', safety: 'plain', path: (assetId: number) => `/fixed-assets/${id(assetId)}`, reply: Acknowledged, label: 'Update Asset' })
export const deleteAsset = endpoint({ method: 'DELETE', safety: { readBack: 'Get Fixed Assets' }, path: (assetId: number) => `/fixed-assets/${id(assetId)}`, reply: Acknowledged, label: 'Delete Asset' })
// The reply of an approval is the number of due entries it posted.
export const approveAsset = endpoint({ method: 'POST', safety: { readBack: 'Get Fixed Asset' }, path: (assetId: number) => `/fixed-assets/${id(assetId)}/approve`, reply: Num, label: 'Approve Asset' })
const createCategory = endpoint({ method: 'POST', safety: 'plain', path: '/fixed-assets/categories', reply: Acknowledged, label: 'Save Category' })
const updateCategory = endpoint({ method: 'PUT', safety: 'plain', path: (categoryId: number) => `/fixed-assets/categories/${id(categoryId)}`, reply: Acknowledged, label: 'Save Category' })
const deleteCategory = endpoint({ method: 'DELETE', safety: 'plain', path: (categoryId: number) => `/fixed-assets/categories/${id(categoryId)}`, reply: Acknowledged, label: 'Delete Category' })

export const FixedAssetService = {
  catalogue: (): Promise<AssetCatalogue> => getCatalogue(),
  create: (body: Record<string, unknown>, signal?: AbortSignal): Promise<Acknowledged> => registerAsset({ body, signal }),
  update: (assetId: number, body: Record<string, unknown>, signal?: AbortSignal): Promise<Acknowledged> => updateAsset({ params: assetId, body, signal }),
  get: (assetId: number, signal?: AbortSignal): Promise<AssetDetail> => getAsset({ params: assetId, signal }),
  list: (signal?: AbortSignal): Promise<AssetRow[]> => getAssets({ signal }),
  remove: (assetId: number, signal?: AbortSignal): Promise<Acknowledged> => deleteAsset({ params: assetId, signal }),
  approve: (assetId: number, body: { idempotencyKey?: string }, signal?: AbortSignal): Promise<number> => approveAsset({ params: assetId, body, signal }),
  createCategory: (description: string): Promise<Acknowledged> => createCategory({ body: { description } }),
  updateCategory: (categoryId: number, description: string): Promise<Acknowledged> => updateCategory({ params: categoryId, body: { id: categoryId, description } }),
  removeCategory: (categoryId: number): Promise<Acknowledged> => deleteCategory({ params: categoryId }),
} as const
