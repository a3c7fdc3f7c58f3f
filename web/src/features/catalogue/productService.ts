import { z } from 'zod'
import { endpoint, type WriteMethod, type WriteSafety } from '../../platform/api/endpoint.ts'
import { Acknowledged } from '../../platform/api/acknowledged.ts'
import type { ProductPayload } from './productPayload.ts'
import { ClassificationList, ExpenseCategoryList, type ExpenseCategory, ProductDetailRecord, ProductSummaryList, TrackerRows, UniversalProductList, type Classification, type ProductDetail, type ProductSummary, type TrackerRow, type UniversalProduct } from './productRecords.ts'
import { loggedCall } from '../../shared/serviceCalls/loggedCall.ts'
import type { ProductPrices } from '../../shared/pricing/priceRecords.ts'
import { PriceService } from '../../shared/pricing/priceService.ts'
import type { MarkupType } from './pricing/bulkMarkup.ts'
import type { NewPriceLevel } from './pricing/levelDraft.ts'
import type { NewPriceProfile } from './pricing/profileDraft.ts'
import type { NewWholesale } from './pricing/wholesaleDraft.ts'
import { arrayRows, listRows, NewId, replyRows } from './wireRecord.ts'

const logged = loggedCall('ProductService')

const Count = (member: string) =>
  z.unknown().optional().transform((value): number | null => {
    const found = typeof value === 'object' && value !== null ? (value as Record<string, unknown>)[member] : value
    return typeof found === 'number' ? found : typeof found === 'string' && found.trim() !== '' && Number.isFinite(Number(found)) ? Number(found) : null
  })

// A write whose answer the page does not read.
const write = <Params = undefined,>(method: WriteMethod, path: string | ((params: Params) => string), label: string) => endpoint({ method, safety: 'plain', path, reply: Acknowledged, label })
const product = (id: number, step = '') => `/products/${String(id)}${step}`
const Rows = <Schema extends z.ZodType>(schema: Schema) => z.preprocess((value) => (Array.isArray(value) ? (value as unknown[]) : listRows(value)), schema)

export type SettingFlag = 'taxable' | 'watched' | 'online' | 'allowFractions' | 'rawMaterial' | 'produce'

const classifications = (path: string, idMember: 'categoryId' | 'manufacturerId' | 'departmentId', label: string) => {
  const read = endpoint({ method: 'GET', path, reply: z.preprocess(listRows, ClassificationList(idMember)), read: 'json', label })
  return (): Promise<Classification[]> => logged(label, () => read())
}

const getProducts = endpoint({ method: 'GET', path: (query: string) => `/products${query}`, reply: z.preprocess(listRows, ProductSummaryList), read: 'json', label: 'Fetch Products' })
const getProduct = endpoint({ method: 'GET', path: (id: number) => product(id), reply: ProductDetailRecord, label: 'Fetch Product Detail' })
const createProduct = write('POST', '/products', 'Create Product')
const updateProduct = write('PUT', (id: number) => product(id), 'Update Product')
const deleteProduct = write('DELETE', (id: number) => product(id), 'Delete Product')
const updateStatus = write('PATCH', (id: number) => product(id, '/status'), 'Update Product Status')
const setAttribute = write('PATCH', (id: number) => product(id, '/set-attribute'), 'Set Product Attribute')
const searchUniversal = endpoint({ method: 'GET', path: (query: string) => `/products/universal-catalogue?${query}`, reply: Rows(UniversalProductList), label: 'Search Universal Products' })
const refreshUniversal = endpoint({ method: 'POST', safety: 'plain', path: '/products/universal-catalogue/refresh', reply: Count('received'), label: 'Refresh Universal Products' })
const linkUniversal = write('PUT', (id: number) => product(id, '/universal-link'), 'Link Universal Product')
const unlinkUniversal = write('DELETE', (id: number) => product(id, '/universal-link'), 'Unlink Universal Product')
const getTracker = endpoint({
  method: 'GET',
  path: ({ id, query }: { id: number; query: string }) => product(id, `/tracker?${query}`),
  reply: z.preprocess(arrayRows, TrackerRows),
  label: 'Get Inventory Tracker',
})
const createPriceLevel = write('POST', '/price-levels', 'Create Price Level')
const createWholesale = write('POST', '/wholesales', 'Create Wholesale')
const createPriceProfile = write('POST', '/retail-profiles', 'Create Price Profile')
const deletePriceLevel = write('DELETE', (priceId: number) => `/price-levels/${String(priceId)}`, 'Delete Price Level')
const deleteWholesale = write('DELETE', (wholeSaleId: number) => `/wholesales/${String(wholeSaleId)}`, 'Delete Wholesale')
const createCategory = endpoint({ method: 'POST', safety: 'plain', path: '/categories', reply: NewId, label: 'Create Category' })
const createManufacturer = endpoint({ method: 'POST', safety: 'plain', path: '/manufacturers', reply: NewId, label: 'Create Manufacturer' })
const getExpenseCategories = endpoint({ method: 'GET', path: '/expenses/categories', reply: z.preprocess(replyRows, ExpenseCategoryList), read: 'json', label: 'Get Expense Categories' })

// The writes over a selection of products. Each moves stock or changes many
// records at once, so each goes out through the keyed write: `action` names
// the operation, the other members are its body, the key among them.
export type BulkWrite =
  | { action: 'category'; productIds: readonly number[]; categoryId: number }
  | { action: 'manufacturer'; productIds: readonly number[]; manufacturerId: number }
  | { action: 'delete'; productIds: readonly number[] }
  | ({ action: 'settings'; productIds: readonly number[] } & Partial<Record<SettingFlag, boolean>>)
  | { action: 'merge'; sourceProductIds: readonly number[]; targetProductId: number }
  // Amounts without a value are left out of the body.
  | { action: 'markup'; productIds: readonly number[]; markupType: MarkupType; value?: number; costAdjustment?: number; priceAdjustment?: number }

const bulk = (path: string, label: string, reply: z.ZodType<number | null> = z.unknown().transform(() => null), safety: WriteSafety = 'plain') => endpoint({ method: 'POST', safety, path, reply, label })
// What each answers: the count the service changed, null when it gives none.
const BulkWrites: Readonly<Record<BulkWrite['action'], ReturnType<typeof bulk>>> = {
  category: bulk('/products/bulk/category', 'Bulk Update Category'),
  manufacturer: bulk('/products/bulk/manufacturer', 'Bulk Update Manufacturer'),
  delete: bulk('/products/bulk/delete', 'Bulk Delete'),
  settings: bulk('/products/bulk/settings', 'Bulk Update Settings', Count('affected')),
  // A merge moves the sources' stock onto the target; the service knows it by no key.
  merge: bulk('/products/merge', 'Merge Products', Count('stockTransferred'), { readBack: 'Fetch Products' }),
  markup: bulk('/products/bulk/markup', 'Bulk Apply Markup'),
}

// The endpoint each selection write goes to, for `useWrite`.
export const bulkEndpoint = (body: BulkWrite) => BulkWrites[body.action]

export const ProductService = {
  getCategories: classifications('/categories', 'categoryId', 'Fetch Categories'),
  getDepartments: classifications('/departments', 'departmentId', 'Fetch Departments'),
  getManufacturers: classifications('/manufacturers', 'manufacturerId', 'Fetch Manufacturers'),
  getProducts: (includeInactive = false): Promise<ProductSummary[]> => logged(getProducts.label, () => getProducts({ params: includeInactive ? '?includeInactive=true' : '' })),
  getProduct: (id: number): Promise<ProductDetail> => logged(getProduct.label, () => getProduct({ params: id })),
  createProduct: (payload: ProductPayload) => logged(createProduct.label, () => createProduct({ body: payload })),
  updateProduct: (id: number, payload: ProductPayload) => logged(updateProduct.label, () => updateProduct({ params: id, body: { ...payload, productId: id } })),
  deleteProduct: (id: number) => logged(deleteProduct.label, () => deleteProduct({ params: id })),
  updateProductStatus: (id: number, active: boolean) => logged(updateStatus.label, () => updateStatus({ params: id, body: active })),
  setProductAttribute: (id: number, attribute: string, value: boolean) => logged(setAttribute.label, () => setAttribute({ params: id, body: { attribute, value } })),
  searchUniversalProducts: (search: string, limit = 100): Promise<UniversalProduct[]> => {
    const query = new URLSearchParams({ limit: String(limit) })
    if (search.trim() !== '') query.set('search', search.trim())
    return logged(searchUniversal.label, () => searchUniversal({ params: query.toString() }))
  },
  refreshUniversalProducts: () => logged(refreshUniversal.label, () => refreshUniversal()),
  linkUniversalProduct: (id: number, universalProductId: number, numerator = 1, denominator = 1) =>
    logged(linkUniversal.label, () => linkUniversal({ params: id, body: { universalProductId, numerator, denominator } })),
  unlinkUniversalProduct: (id: number) => logged(unlinkUniversal.label, () => unlinkUniversal({ params: id })),
  getInventoryTracker: (id: number, from: string, to: string, storeId?: number | null): Promise<TrackerRow[]> => {
    const query = new URLSearchParams({ from, to })
    if (storeId) query.set('storeId', String(storeId))
    return logged(getTracker.label, () => getTracker({ params: { id, query: query.toString() } }))
  },
  bulkWrite: ({ action, ...body }: BulkWrite, signal?: AbortSignal): Promise<number | null> => {
    const send = BulkWrites[action]
    return logged(send.label, () => send({ body, signal }))
  },
  getProductPrices: (id: number): Promise<ProductPrices> => logged(PriceService.getProductPrices.label, () => PriceService.getProductPrices({ params: id })),
  createPriceLevel: (level: NewPriceLevel) => logged(createPriceLevel.label, () => createPriceLevel({ body: level })),
  createWholesale: (row: NewWholesale) => logged(createWholesale.label, () => createWholesale({ body: row })),
  createPriceProfile: (profile: NewPriceProfile) => logged(createPriceProfile.label, () => createPriceProfile({ body: profile })),
  deletePriceLevel: (priceId: number) => logged(deletePriceLevel.label, () => deletePriceLevel({ params: priceId })),
  deleteWholesale: (wholeSaleId: number) => logged(deleteWholesale.label, () => deleteWholesale({ params: wholeSaleId })),
  // Both creates answer the new id (null when the reply names none).
  createCategory: (description: string, departmentId: number, margin = 0): Promise<number | null> => logged(createCategory.label, () => createCategory({ body: { description, departmentId, margin } })),
  createManufacturer: (name: string): Promise<number | null> => logged(createManufacturer.label, () => createManufacturer({ body: { name } })),
  getExpenseCategories: (): Promise<ExpenseCategory[]> => logged(getExpenseCategories.label, () => getExpenseCategories()),
}
