import { envelope, problem, unlessDropped, type FakeRoute } from '../../test/fakeRoute.ts'

// The inventory operations the fake business service keeps: batches and
// their corrections, open FIFO margin issues and the resolutions it recorded.
// `dropReplies` names routes ("POST /inventory-operations/margin-issues/resolve")
// whose next answer is lost after the change is made.
export interface InventoryOperationsData {
  batches: { stockId: number; productId: number; storeId: number; code: string; description: string; store: string; quantity: number; unitCost: number; batchNo: string | null; expiryDate: string | null; enteredOn: string; complete: boolean; hasAccountingJournal: boolean }[]
  corrections: { stockId: number; unitCost: unknown; expiryDate: unknown; batchNo: unknown; reason: unknown }[]
  margins: { productId: number; code: string; description: string; count: number; totalStockOut: number; from: string; to: string }[]
  resolutions: { productIds: number[]; limit: number; idempotencyKey: unknown }[]
  dropReplies: string[]
}

export const inventoryOperationsData = (): InventoryOperationsData => ({
  batches: [
    { stockId: 501, productId: 101, storeId: 2, code: 'MLK1', description: 'Milk 1L', store: 'Shop Floor', quantity: 4.5, unitCost: 900, batchNo: 'B-17', expiryDate: '2027-01-20', enteredOn: '2026-12-01', complete: false, hasAccountingJournal: true },
    { stockId: 500, productId: 101, storeId: 1, code: 'MLK1', description: 'Milk 1L', store: 'Back Store', quantity: 0, unitCost: 880, batchNo: null, expiryDate: null, enteredOn: '2026-11-02', complete: true, hasAccountingJournal: false },
  ],
  corrections: [],
  margins: [
    { productId: 101, code: 'MLK1', description: 'Milk 1L', count: 12, totalStockOut: 30, from: '2026-11-01', to: '2026-12-10' },
    { productId: 102, code: 'BRD', description: 'Bread loaf', count: 3, totalStockOut: 6, from: '2026-12-01', to: '2026-12-09' },
  ],
  resolutions: [],
  dropReplies: [],
})

const numbers = (value: unknown): number[] => (Array.isArray(value) ? value.map(Number).filter(Number.isFinite) : [])

export const inventoryOperationsRoutes: FakeRoute<InventoryOperationsData>[] = [
  {
    method: 'GET',
    path: '/inventory-operations/batches',
    answer: (data, { query }) => {
      const productId = query.get('productId')
      const storeId = query.get('storeId')
      return envelope(data.batches.filter((batch) => (productId === null || String(batch.productId) === productId) && (storeId === null || String(batch.storeId) === storeId)))
    },
  },
  {
    method: 'PUT',
    path: '/inventory-operations/batches/:stockId',
    answer: (data, { params, body }) => {
      const batch = data.batches.find((entry) => String(entry.stockId) === params.stockId)
      if (!batch) return problem(404, 'This batch no longer exists.')
      data.corrections.push({ stockId: batch.stockId, unitCost: body.unitCost, expiryDate: body.expiryDate, batchNo: body.batchNo, reason: body.reason })
      Object.assign(batch, { unitCost: Number(body.unitCost), expiryDate: body.expiryDate ?? null, batchNo: body.batchNo ?? null })
      return unlessDropped(data.dropReplies, 'PUT /inventory-operations/batches', envelope(null))
    },
  },
  { method: 'GET', path: '/inventory-operations/margin-issues', answer: (data) => envelope(data.margins) },
  {
    method: 'POST',
    path: '/inventory-operations/margin-issues/resolve',
    answer: (data, { body }) => {
      const productIds = numbers(body.productIds)
      const limit = Number(body.limit) || 1000
      data.resolutions.push({ productIds, limit, idempotencyKey: body.idempotencyKey })
      const chosen = productIds.length > 0 ? data.margins.filter((issue) => productIds.includes(issue.productId)) : data.margins
      let budget = limit
      let resolved = 0
      for (const issue of chosen) {
        const taken = Math.min(issue.count, budget)
        issue.count -= taken
        budget -= taken
        resolved += taken
      }
      data.margins = data.margins.filter((issue) => issue.count > 0)
      const remaining = chosen.reduce((sum, issue) => sum + issue.count, 0)
      return unlessDropped(data.dropReplies, 'POST /inventory-operations/margin-issues/resolve', envelope({ resolved, remaining }))
    },
  },
]
