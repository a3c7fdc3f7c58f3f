import { z } from 'zod'
import { ApiClient, type ApiRequestOptions } from '../../platform/api/apiClient.ts'
import { readReply } from '../../platform/api/readReply.ts'
import { signedIn } from '../../platform/auth/signedIn.ts'
import type { ProductPayload } from './productPayload.ts'
import { ClassificationList, ExpenseCategoryList, type ExpenseCategory, ProductDetailRecord, ProductSummaryList, TrackerRows, UniversalProductList, type Classification, type ProductDetail, type ProductSummary, type TrackerRow, type UniversalProduct } from './productRecords.ts'
import { loggedCall } from './loggedCall.ts'
import { ProductPrices, type PriceChange } from './pricing/priceRecords.ts'
import type { MarkupType } from './pricing/bulkMarkup.ts'
import type { NewPriceLevel } from './pricing/levelDraft.ts'
import type { NewPriceProfile } from './pricing/profileDraft.ts'
import type { NewWholesale } from './pricing/wholesaleDraft.ts'
import { listRows, NewId, replyRows } from './wireRecord.ts'

const call = (label: string, reply: ApiRequestOptions['reply'] = 'body'): ApiRequestOptions => ({ ...signedIn(), reply, label })

const logged = loggedCall('ProductService')

const Count = (member: string) =>
  z.unknown().optional().transform((value): number | null => {
    const found = typeof value === 'object' && value !== null ? (value as Record<string, unknown>)[member] : value
    return typeof found === 'number' ? found : typeof found === 'string' && found.trim() !== '' && Number.isFinite(Number(found)) ? Number(found) : null
  })

const send = (label: string, work: () => Promise<{ data: unknown }>) => logged(label, async () => (await work()).data)

export type SettingFlag = 'taxable' | 'watched' | 'online' | 'allowFractions' | 'rawMaterial' | 'produce'

const classifications = (path: string, idMember: 'categoryId' | 'manufacturerId' | 'departmentId', label: string) => (): Promise<Classification[]> =>
  logged(label, async () => readReply(ClassificationList(idMember), listRows((await ApiClient.get(path, call(label, 'json'))).data), label))

export const ProductService = {
  getCategories: classifications('/categories', 'categoryId', 'Fetch Categories'),
  getDepartments: classifications('/departments', 'departmentId', 'Fetch Departments'),
  getManufacturers: classifications('/manufacturers', 'manufacturerId', 'Fetch Manufacturers'),
  getProducts: (includeInactive = false): Promise<ProductSummary[]> =>
    logged('Fetch Products', async () => {
      const reply = await ApiClient.get(`/products${includeInactive ? '?includeInactive=true' : ''}`, call('Fetch Products', 'json'))
      return readReply(ProductSummaryList, listRows(reply.data), 'Fetch Products')
    }),
  getProduct: (id: number): Promise<ProductDetail> =>
    logged('Fetch Product Detail', async () => readReply(ProductDetailRecord, (await ApiClient.get(`/products/${String(id)}`, call('Fetch Product Detail'))).data, 'Fetch Product Detail')),
  createProduct: (payload: ProductPayload) => send('Create Product', () => ApiClient.post('/products', payload, call('Create Product'))),
  updateProduct: (id: number, payload: ProductPayload) => send('Update Product', () => ApiClient.put(`/products/${String(id)}`, { ...payload, productId: id }, call('Update Product'))),
  deleteProduct: (id: number) => send('Delete Product', () => ApiClient.delete(`/products/${String(id)}`, call('Delete Product'))),
  updateProductStatus: (id: number, active: boolean) => send('Update Product Status', () => ApiClient.patch(`/products/${String(id)}/status`, active, call('Update Product Status'))),
  setProductAttribute: (id: number, attribute: string, value: boolean) =>
    send('Set Product Attribute', () => ApiClient.patch(`/products/${String(id)}/set-attribute`, { attribute, value }, call('Set Product Attribute'))),
  searchUniversalProducts: (search: string, limit = 100): Promise<UniversalProduct[]> =>
    logged('Search Universal Products', async () => {
      const query = new URLSearchParams({ limit: String(limit) })
      if (search.trim() !== '') query.set('search', search.trim())
      const reply = await ApiClient.get(`/products/universal-catalogue?${query.toString()}`, call('Search Universal Products'))
      const rows = Array.isArray(reply.data) ? reply.data : listRows(reply.data)
      return readReply(UniversalProductList, rows, 'Search Universal Products')
    }),
  refreshUniversalProducts: () =>
    logged('Refresh Universal Products', async () => readReply(Count('received'), (await ApiClient.post('/products/universal-catalogue/refresh', undefined, call('Refresh Universal Products'))).data, 'Refresh Universal Products')),
  linkUniversalProduct: (id: number, universalProductId: number, numerator = 1, denominator = 1) =>
    send('Link Universal Product', () => ApiClient.put(`/products/${String(id)}/universal-link`, { universalProductId, numerator, denominator }, call('Link Universal Product'))),
  unlinkUniversalProduct: (id: number) => send('Unlink Universal Product', () => ApiClient.delete(`/products/${String(id)}/universal-link`, call('Unlink Universal Product'))),
  getInventoryTracker: (id: number, from: string, to: string, storeId?: number | null): Promise<TrackerRow[]> =>
    logged('Get Inventory Tracker', async () => {
      const query = new URLSearchParams({ from, to })
      if (storeId) query.set('storeId', String(storeId))
      const reply = await ApiClient.get(`/products/${String(id)}/tracker?${query.toString()}`, call('Get Inventory Tracker'))
      return readReply(TrackerRows, Array.isArray(reply.data) ? reply.data : [], 'Get Inventory Tracker')
    }),
  bulkUpdateCategory: (productIds: readonly number[], categoryId: number) => send('Bulk Update Category', () => ApiClient.post('/products/bulk/category', { productIds, categoryId }, call('Bulk Update Category'))),
  bulkUpdateManufacturer: (productIds: readonly number[], manufacturerId: number) =>
    send('Bulk Update Manufacturer', () => ApiClient.post('/products/bulk/manufacturer', { productIds, manufacturerId }, call('Bulk Update Manufacturer'))),
  bulkDelete: (productIds: readonly number[]) => send('Bulk Delete', () => ApiClient.post('/products/bulk/delete', { productIds }, call('Bulk Delete'))),
  // The count of products the service changed, null when it gives none.
  bulkUpdateSettings: (productIds: readonly number[], flags: Partial<Record<SettingFlag, boolean>>) =>
    logged('Bulk Update Settings', async () => readReply(Count('affected'), (await ApiClient.post('/products/bulk/settings', { productIds, ...flags }, call('Bulk Update Settings'))).data, 'Bulk Update Settings')),
  mergeProducts: (sourceProductIds: readonly number[], targetProductId: number) =>
    logged('Merge Products', async () => readReply(Count('stockTransferred'), (await ApiClient.post('/products/merge', { sourceProductIds, targetProductId }, call('Merge Products'))).data, 'Merge Products')),
  getProductPrices: (id: number): Promise<ProductPrices> =>
    logged('Get Product Prices', async () => readReply(ProductPrices, (await ApiClient.get(`/products/${String(id)}/all-prices`, call('Get Product Prices'))).data, 'Get Product Prices')),
  updateProductPrices: (id: number, outletId: number, prices: readonly PriceChange[]) =>
    send('Update Product Prices', () => ApiClient.patch(`/products/${String(id)}/prices`, { outletId, prices }, call('Update Product Prices'))),
  createPriceLevel: (level: NewPriceLevel) => send('Create Price Level', () => ApiClient.post('/price-levels', level, call('Create Price Level'))),
  createWholesale: (row: NewWholesale) => send('Create Wholesale', () => ApiClient.post('/wholesales', row, call('Create Wholesale'))),
  createPriceProfile: (profile: NewPriceProfile) => send('Create Price Profile', () => ApiClient.post('/retail-profiles', profile, call('Create Price Profile'))),
  deletePriceLevel: (priceId: number) => send('Delete Price Level', () => ApiClient.delete(`/price-levels/${String(priceId)}`, call('Delete Price Level'))),
  deleteWholesale: (wholeSaleId: number) => send('Delete Wholesale', () => ApiClient.delete(`/wholesales/${String(wholeSaleId)}`, call('Delete Wholesale'))),
  // Members without a value are left out of the body.
  bulkApplyMarkup: (productIds: readonly number[], markupType: MarkupType, amounts: { value?: number; costAdjustment?: number; priceAdjustment?: number }) =>
    send('Bulk Apply Markup', () => ApiClient.post('/products/bulk/markup', { productIds, markupType, ...amounts }, call('Bulk Apply Markup'))),
  // Both creates answer the new id (null when the reply names none).
  createCategory: (description: string, departmentId: number, margin = 0): Promise<number | null> =>
    logged('Create Category', async () => readReply(NewId, (await ApiClient.post('/categories', { description, departmentId, margin }, call('Create Category'))).data, 'Create Category')),
  createManufacturer: (name: string): Promise<number | null> =>
    logged('Create Manufacturer', async () => readReply(NewId, (await ApiClient.post('/manufacturers', { name }, call('Create Manufacturer'))).data, 'Create Manufacturer')),
  getExpenseCategories: (): Promise<ExpenseCategory[]> =>
    logged('Get Expense Categories', async () => readReply(ExpenseCategoryList, replyRows((await ApiClient.get('/expenses/categories', call('Get Expense Categories', 'json'))).data), 'Get Expense Categories')),
}
