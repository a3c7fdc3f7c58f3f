import { envelope, problem, unlessDropped, type FakeAnswer, type FakeRoute } from '../../../test/fakeRoute.ts'

// The inventory set-up the fake business service keeps: storage locations,
// location groups, adjustment types (id 0 the system default), the products
// of each location, reorder recommendations and the incentives recorded.
// `failLoads` names routes ("GET /inventory-operations/locations/:id/products")
// that answer with a failure; `dropReplies` routes whose next answer is lost
// after the change is made.
type SetupRecord = { id: number; description: string; storeId: number | null; locationGroupId: number | null }

export interface StockSetupData {
  locations: (SetupRecord & { storeName: string; groupName: string | null })[]
  groups: (SetupRecord & { storeName: string })[]
  adjustmentTypes: SetupRecord[]
  locationProducts: Record<string, number[]>
  productSaves: { locationId: number; productIds: unknown }[]
  suppliers: { id: number; name: string }[]
  recommendations: Record<string, unknown>[]
  reorderRequests: Record<string, unknown>[]
  applied: unknown[]
  // The reorder settings of each product, as applied.
  levels: Record<string, { reorderLevel: number; orderQuantity: number }>
  incentives: Record<string, unknown>[]
  incentiveBodies: Record<string, unknown>[]
  failLoads: string[]
  dropReplies: string[]
}

const StoreNames: Record<number, string> = { 1: 'Main Store', 2: 'Front Shop', 3: 'Warehouse' }

export const stockSetupData = (): StockSetupData => ({
  locations: [
    { id: 11, description: 'Aisle 1', storeId: 1, storeName: 'Main Store', locationGroupId: 21, groupName: 'Chilled' },
    { id: 12, description: 'Back shelf', storeId: 2, storeName: 'Front Shop', locationGroupId: null, groupName: null },
  ],
  groups: [{ id: 21, description: 'Chilled', storeId: 1, storeName: 'Main Store', locationGroupId: null }],
  adjustmentTypes: [
    { id: 0, description: 'System default', storeId: null, locationGroupId: null },
    { id: 4, description: 'General Stock Count', storeId: null, locationGroupId: null },
    { id: 5, description: 'Breakage', storeId: null, locationGroupId: null },
  ],
  locationProducts: { 11: [101] },
  productSaves: [],
  // The purchase ledger's suppliers (its fake serves their list), named on the incentives recorded.
  suppliers: [
    { id: 1, name: 'Acme Ltd' },
    { id: 2, name: 'Bisi Foods' },
  ],
  recommendations: [
    { productId: 101, description: 'Milk 1L', code: 'MLK1', dailyConsumption: 2.456, currentReorderLevel: 5, suggestedReorderLevel: 20, currentOrderQuantity: 10, suggestedOrderQuantity: 60, reason: 'Steady sales' },
    { productId: 102, description: 'Bread loaf', code: 'BRD', dailyConsumption: 1, currentReorderLevel: 0, suggestedReorderLevel: 8, currentOrderQuantity: 0, suggestedOrderQuantity: 30, reason: 'No level set' },
  ],
  reorderRequests: [],
  applied: [],
  levels: {},
  incentives: [
    { no: 'INC-1', enteredOn: '2026-12-01T10:00:00', store: 'Main Store', transactor: 'Acme Ltd', typeId: 0, value: 4500, enteredBy: 'ada' },
    { no: 'SMP-2', enteredOn: '2026-12-03T12:30:00', store: 'Front Shop', transactor: 'Amaka Obi', typeId: 1, value: 1200, enteredBy: 'ada' },
  ],
  incentiveBodies: [],
  failLoads: [],
  dropReplies: [],
})

const numberOrNull = (value: unknown): number | null => (value === null || value === undefined || value === '' ? null : Number(value))
const failing = (data: StockSetupData, route: string): FakeAnswer | null => (data.failLoads.includes(route) ? problem(500, 'The service could not read this list.') : null)

// One set of records served and saved as the set-up pages do.
function recordRoutes<Row extends SetupRecord>(path: string, rows: (data: StockSetupData) => Row[], shaped: (data: StockSetupData, record: SetupRecord) => Row): FakeRoute<StockSetupData>[] {
  const at = `/inventory-operations/${path}`
  const saved = (data: StockSetupData, id: number, body: Record<string, unknown>): FakeAnswer => {
    if (typeof body.description !== 'string' || body.description.trim() === '') return problem(400, 'A description is required.')
    const record = shaped(data, { id, description: body.description, storeId: numberOrNull(body.storeId), locationGroupId: numberOrNull(body.locationGroupId) })
    const list = rows(data)
    const index = list.findIndex((row) => row.id === id)
    if (index < 0) list.push(record)
    else list[index] = record
    return envelope(record)
  }
  return [
    {
      method: 'GET',
      path: at,
      answer: (data, { query }) => {
        const storeId = query.get('storeId')
        return failing(data, `GET ${at}`) ?? envelope(rows(data).filter((row) => storeId === null || String(row.storeId) === storeId))
      },
    },
    { method: 'POST', path: at, answer: (data, { body }) => saved(data, Math.max(100, ...rows(data).map((row) => row.id)) + 1, body) },
    { method: 'PUT', path: `${at}/:id`, answer: (data, { params, body }) => saved(data, Number(params.id), body) },
    {
      method: 'DELETE',
      path: `${at}/:id`,
      answer: (data, { params }) => {
        const list = rows(data)
        const index = list.findIndex((row) => String(row.id) === params.id)
        if (index < 0) return problem(404, 'This record no longer exists.')
        list.splice(index, 1)
        return envelope(null)
      },
    },
  ]
}

const storeName = (storeId: number | null): string => (storeId === null ? '' : (StoreNames[storeId] ?? `Store ${String(storeId)}`))

export const stockSetupRoutes: FakeRoute<StockSetupData>[] = [
  ...recordRoutes('locations', (data) => data.locations, (data, record) => ({
    ...record,
    storeName: storeName(record.storeId),
    groupName: data.groups.find((group) => group.id === record.locationGroupId)?.description ?? null,
  })),
  ...recordRoutes('location-groups', (data) => data.groups, (_data, record) => ({ ...record, storeName: storeName(record.storeId) })),
  ...recordRoutes('adjustment-types', (data) => data.adjustmentTypes, (_data, record) => record),
  {
    method: 'GET',
    path: '/inventory-operations/locations/:id/products',
    answer: (data, { params }) => failing(data, 'GET /inventory-operations/locations/:id/products') ?? envelope((data.locationProducts[params.id] ?? []).map((productId) => ({ productId }))),
  },
  {
    method: 'PUT',
    path: '/inventory-operations/locations/:id/products',
    answer: (data, { params, body }) => {
      data.productSaves.push({ locationId: Number(params.id), productIds: body.productIds })
      data.locationProducts[params.id] = Array.isArray(body.productIds) ? body.productIds.map(Number) : []
      return envelope(null)
    },
  },
  {
    method: 'POST',
    path: '/inventory-operations/reorder-recommendations',
    answer: (data, { body }) => {
      data.reorderRequests.push(body)
      return unlessDropped(data.dropReplies, 'POST /inventory-operations/reorder-recommendations', envelope(data.recommendations))
    },
  },
  {
    method: 'POST',
    path: '/inventory-operations/reorder-recommendations/apply',
    answer: (data, { body }) => {
      const items = (Array.isArray(body.items) ? body.items : []) as Record<string, unknown>[]
      data.applied.push(...items)
      for (const item of items) data.levels[String(item.productId)] = { reorderLevel: Number(item.suggestedReorderLevel), orderQuantity: Number(item.suggestedOrderQuantity) }
      return unlessDropped(data.dropReplies, 'POST /inventory-operations/reorder-recommendations/apply', envelope({ updated: items.length }))
    },
  },
  { method: 'GET', path: '/inventory-operations/incentives', answer: (data) => failing(data, 'GET /inventory-operations/incentives') ?? envelope(data.incentives) },
  {
    method: 'POST',
    path: '/inventory-operations/incentives',
    answer: (data, { body }) => {
      const items = Array.isArray(body.items) ? (body.items as Record<string, unknown>[]) : []
      if (items.length === 0) return problem(400, 'Add at least one product.')
      data.incentiveBodies.push(body)
      const no = `${Number(body.typeId) === 1 ? 'SMP' : 'INC'}-${String(data.incentives.length + 1)}`
      const value = items.reduce((sum, item) => sum + Number(item.quantity) * Number(item.unitCost), 0)
      data.incentives.unshift({ no, enteredOn: '2026-12-16T09:00:00', store: storeName(numberOrNull(body.storeId)), transactor: data.suppliers.find((supplier) => supplier.id === Number(body.transactorId))?.name ?? `#${String(body.transactorId)}`, typeId: Number(body.typeId), value, enteredBy: 'ada' })
      return unlessDropped(data.dropReplies, 'POST /inventory-operations/incentives', envelope({ no }))
    },
  },
]
