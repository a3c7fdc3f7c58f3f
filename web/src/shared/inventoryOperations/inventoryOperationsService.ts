import { z } from 'zod'
import { endpoint } from '../../platform/api/endpoint.ts'
import { operationRows, operationValue, type OperationRow } from './operationReplies.ts'

// The business service's inventory operations, all under one path and one
// failure label. Bodies go as given; lists are read by the shared readers.

const Base = '/inventory-operations/'
const Label = 'Inventory operation'

type Body = Record<string, unknown>
type Id = string | number

const at = (path: string): string => `${Base}${path}`
const query = (values: Record<string, Id | boolean | null | undefined>): string =>
  new URLSearchParams(Object.entries(values).flatMap(([name, value]) => (value === undefined || value === null || value === '' ? [] : [[name, String(value)]]))).toString()
const optionalStore = (path: string, storeId?: Id | null): string => (storeId === undefined || storeId === null || storeId === '' ? path : `${path}?${query({ storeId })}`)
const idOf = (record: Body): Id | null => (typeof record.id === 'number' || (typeof record.id === 'string' && record.id !== '') ? record.id : null)
const part = (id: Id): string => encodeURIComponent(String(id))

// Every reply reads: a list as its rows, anything else as its value.
const Rows = z.unknown().transform(operationRows)
const Value = z.unknown().transform(operationValue)
const getRows = endpoint({ method: 'GET', path: at, reply: Rows, label: Label })
const getValue = endpoint({ method: 'GET', path: at, reply: Value, label: Label })
const postAt = endpoint({ method: 'POST', safety: { readBack: 'Inventory operation' }, path: at, reply: Value, label: Label })
const putAt = endpoint({ method: 'PUT', safety: { readBack: 'Inventory operation' }, path: at, reply: Value, label: Label })
// A supplier's return is known to the service by its `uniqueReference`.
const returnAt = endpoint({ method: 'POST', safety: { key: 'uniqueReference' }, path: at, reply: Value, label: 'Create Supplier Return' })
const deleteAt = endpoint({ method: 'DELETE', safety: { readBack: 'Inventory operation' }, path: at, reply: Value, label: Label })
// Asking for suggestions (reorder recommendations only answer them) and
// applying suggested reorder levels to the products' settings create and move
// nothing: a second one does no harm.
const postPlainAt = endpoint({ method: 'POST', safety: 'plain', path: at, reply: Value, label: Label })

// The writes as their endpoints declare them, for `useWrite`.
export const InventoryWrites = { post: postAt, put: putAt, delete: deleteAt, supplierReturn: returnAt, plain: postPlainAt } as const

const list = (path: string): Promise<OperationRow[]> => getRows({ params: path })
const read = (path: string): Promise<unknown> => getValue({ params: path })
const post = (path: string, body: unknown, signal?: AbortSignal): Promise<unknown> => postAt({ params: path, body, signal })
const put = (path: string, body: unknown, signal?: AbortSignal): Promise<unknown> => putAt({ params: path, body, signal })
const remove = (path: string): Promise<unknown> => deleteAt({ params: path })
// A record with an id is changed in place; one without is created.
const save = (path: string, record: Body): Promise<unknown> => {
  const id = idOf(record)
  return id === null ? post(path, record) : put(`${path}/${part(id)}`, record)
}

export const InventoryOperationsService = {
  listAdjustmentTypes: () => list('adjustment-types'),
  saveAdjustmentType: (type: Body) => save('adjustment-types', type),
  deleteAdjustmentType: (id: Id) => remove(`adjustment-types/${part(id)}`),

  listGroups: (storeId?: Id | null) => list(optionalStore('location-groups', storeId)),
  saveGroup: (group: Body) => save('location-groups', group),
  deleteGroup: (id: Id) => remove(`location-groups/${part(id)}`),

  listLocations: (storeId?: Id | null) => list(optionalStore('locations', storeId)),
  saveLocation: (location: Body) => save('locations', location),
  deleteLocation: (id: Id) => remove(`locations/${part(id)}`),
  listLocationProducts: (id: Id) => list(`locations/${part(id)}/products`),
  saveLocationProducts: (id: Id, productIds: readonly number[]) => put(`locations/${part(id)}/products`, { productIds }),

  listBatches: (filter: { productId?: Id | null; storeId?: Id | null } = {}) => list(`batches?${query(filter)}`),
  updateBatch: (stockId: Id, correction: { unitCost: number; expiryDate: string | null; batchNo: string | null; reason: string; idempotencyKey?: string }, signal?: AbortSignal) =>
    put(`batches/${part(stockId)}`, correction, signal),

  listMargins: () => list('margin-issues'),
  resolveMargin: (id: Id, resolution: Body) => put(`margin-issues/${part(id)}`, resolution),
  resolveMarginIssues: (request: { productIds?: readonly number[]; limit?: number; idempotencyKey?: string } = {}, signal?: AbortSignal) =>
    post('margin-issues/resolve', { ...request, productIds: request.productIds ?? [], limit: request.limit ?? 1000 }, signal),

  replenishment: (filter: { scope: Id; storeId?: Id | null; supplierId?: Id | null }) => read(`replenishment?${query(filter)}`),
  generate: (request: Body, signal?: AbortSignal) => postPlainAt({ params: 'generate', body: request, signal }),
  reorderRecommendations: (request: Body, signal?: AbortSignal) => postPlainAt({ params: 'reorder-recommendations', body: request, signal }),
  applyReorderRecommendations: (items: readonly unknown[], signal?: AbortSignal) => postPlainAt({ params: 'reorder-recommendations/apply', body: { items }, signal }),

  transferRequests: () => list('transfer-requisitions'),
  // A requisition and its rejection carry no key the service knows: what they
  // did is learnt by reading the pending requisitions back.
  createTransferRequest: (requisition: Body, signal?: AbortSignal) => post('transfer-requisitions', requisition, signal),
  rejectTransferRequests: (ids: readonly Id[], signal?: AbortSignal) => post('transfer-requisitions/reject', ids, signal),
  // Fulfilling moves stock, but its body is the bare list of ids: it carries no
  // key, and what it did is learnt by reading the pending requisitions back.
  fulfilTransferRequests: (ids: readonly Id[], signal?: AbortSignal) => post('transfer-requisitions/fulfil', ids, signal),

  purchaseRequests: () => list('purchase-requisitions'),
  purchaseRequest: (orderId: Id) => read(`purchase-requisitions/${part(orderId)}`),
  createPurchaseRequest: (order: Body, signal?: AbortSignal) => post('purchase-requisitions', order, signal),
  updatePurchaseRequest: (orderId: Id, order: Body) => put(`purchase-requisitions/${part(orderId)}`, order),
  deletePurchaseRequest: (orderId: Id) => remove(`purchase-requisitions/${part(orderId)}`),

  supplierReturnProducts: (supplierId: Id, storeId?: Id | null) => list(`supplier-returns/products?${query({ supplierId, storeId })}`),
  supplierReturns: (pendingOnly = false) => list(`supplier-returns?pendingOnly=${String(pendingOnly)}`),
  createSupplierReturn: (supplierReturn: Body, signal?: AbortSignal) => returnAt({ params: 'supplier-returns', body: supplierReturn, signal }),
  completeSupplierReturns: (stockIds: readonly Id[]) => post('supplier-returns/complete', { stockIds }),

  scanImport: (request: Body) => post('scan-import', request),

  incentives: () => list('incentives'),
  createIncentive: (incentive: Body, signal?: AbortSignal) => post('incentives', incentive, signal),
}
