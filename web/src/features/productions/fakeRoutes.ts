import { moveStock, stockBook, type StockBook } from '../../test/business/stockBook.ts'
import { envelope, problem, unlessDropped, type FakeRoute } from '../../test/fakeRoute.ts'
import { madeBy, type UserNames } from '../../test/signedInUser.ts'

// The productions the fake business service keeps: formulas, the products
// they may make and use, the batches, and every start and finalisation it
// recorded. A start issues the batch's planned materials out of its store of
// the business's stock book; a finalisation puts the actual output into its
// finished-goods store; a cancel is refused once the batch is not pending.
// `dropReplies` names routes ("POST /production/:id/finalize")
// whose next answer is lost after the change is made.

interface Product {
  productId: number
  code: string
  description: string
  unit: string
}

interface Formula extends Product {
  outputQuantity: number
  materials: (Product & { quantity: number })[]
}

interface Batch {
  id: number
  batchNo: string
  description: string
  date: string
  statusId: number
  status: string
  yield: number | null
  startDate: string | null
  endDate: string | null
  items: { id: number; isOutput: boolean; productId: number; code: string; description: string; unit: string; plannedQuantity: number; actualQuantity: number | null }[]
}

export interface ProductionData {
  producible: Product[]
  materials: Product[]
  formulas: Formula[]
  batches: Batch[]
  starts: { id: number; storeId: unknown }[]
  finalisations: { id: number; storeId: unknown; outputs: unknown }[]
  stock: StockBook
  // The business's names for its users: a start's issue and a finalisation's output name who made them.
  userNames: UserNames
  dropReplies: string[]
}

const Bread: Product = { productId: 201, code: 'BRD-L', description: 'Bread loaf', unit: 'Pcs' }
const Flour: Product = { productId: 301, code: 'FLR', description: 'Flour', unit: 'Kg' }
const Yeast: Product = { productId: 302, code: 'YST', description: 'Yeast', unit: 'g' }

export const productionData = (): ProductionData => ({
  producible: [Bread, { productId: 202, code: 'CAKE', description: 'Sponge cake', unit: 'Pcs' }],
  materials: [Flour, Yeast, { productId: 303, code: 'SGR', description: 'Sugar', unit: 'Kg' }],
  formulas: [{ ...Bread, outputQuantity: 4, materials: [{ ...Flour, quantity: 1.5 }, { ...Yeast, quantity: 20 }] }],
  batches: [
    {
      id: 7,
      batchNo: 'PRD-0007',
      description: 'Morning bake',
      date: '2026-12-14T07:00:00Z',
      statusId: 2,
      status: 'Complete',
      yield: 95,
      startDate: '2026-12-14T07:10:00Z',
      endDate: '2026-12-14T11:00:00Z',
      items: [
        { id: 71, isOutput: true, ...Bread, plannedQuantity: 20, actualQuantity: 19 },
        { id: 72, isOutput: false, ...Flour, plannedQuantity: 7.5, actualQuantity: 7.5 },
      ],
    },
  ],
  starts: [],
  finalisations: [],
  stock: stockBook({ 201: { 1: 0 }, 301: { 1: 25 }, 302: { 1: 500 } }),
  userNames: () => null,
  dropReplies: [],
})

const numberOf = (value: unknown): number => (typeof value === 'number' ? value : Number.NaN)
const batchOf = (data: ProductionData, id: string) => data.batches.find((batch) => String(batch.id) === id)
const Gone = () => problem(404, 'This production batch no longer exists.')
const NotPending = () => problem(409, 'Only a pending production batch can be changed this way.')

function newBatch(data: ProductionData, formula: Formula, quantity: number, description: string): Batch {
  const id = Math.max(0, ...data.batches.map((batch) => batch.id)) + 1
  const scale = formula.outputQuantity > 0 ? quantity / formula.outputQuantity : 0
  const output = { productId: formula.productId, code: formula.code, description: formula.description, unit: formula.unit }
  return {
    id,
    batchNo: `PRD-${String(id).padStart(4, '0')}`,
    description,
    date: new Date().toISOString(),
    statusId: 0,
    status: 'Pending',
    yield: null,
    startDate: null,
    endDate: null,
    items: [
      { id: id * 10 + 1, isOutput: true, ...output, plannedQuantity: quantity, actualQuantity: null },
      ...formula.materials.map(({ quantity: perRecipe, ...material }, index) => ({ id: id * 10 + 2 + index, isOutput: false, ...material, plannedQuantity: perRecipe * scale, actualQuantity: null })),
    ],
  }
}

function savedFormula(data: ProductionData, body: Record<string, unknown>): Formula | null {
  const product = data.producible.find((entry) => entry.productId === body.productId)
  const outputQuantity = numberOf(body.outputQuantity)
  const lines = Array.isArray(body.materials) ? (body.materials as Record<string, unknown>[]) : []
  const materials = lines.flatMap((line) => {
    const material = data.materials.find((entry) => entry.productId === line.productId)
    const quantity = numberOf(line.quantity)
    return material && quantity > 0 ? [{ ...material, quantity }] : []
  })
  if (!product || !(outputQuantity > 0) || materials.length === 0 || materials.length !== lines.length) return null
  return { ...product, outputQuantity, materials }
}

export const productionRoutes: FakeRoute<ProductionData>[] = [
  { method: 'GET', path: '/production/formulas', answer: (data) => envelope(data.formulas) },
  { method: 'GET', path: '/production/formulas/products', answer: (data) => envelope(data.producible) },
  { method: 'GET', path: '/production/formulas/materials', answer: (data) => envelope(data.materials) },
  {
    method: 'GET',
    path: '/production/formulas/:productId',
    answer: (data, { params }) => {
      const formula = data.formulas.find((entry) => String(entry.productId) === params.productId)
      return formula ? envelope(formula) : problem(404, 'This product has no formula.')
    },
  },
  {
    method: 'PUT',
    path: '/production/formulas',
    answer: (data, { body }) => {
      const formula = savedFormula(data, body)
      if (!formula) return problem(400, 'The formula needs a product, an output quantity above 0 and at least one raw material.')
      data.formulas = [...data.formulas.filter((entry) => entry.productId !== formula.productId), formula]
      return envelope(formula.productId)
    },
  },
  {
    method: 'DELETE',
    path: '/production/formulas/:productId',
    answer: (data, { params }) => {
      data.formulas = data.formulas.filter((entry) => String(entry.productId) !== params.productId)
      return envelope(null)
    },
  },
  { method: 'GET', path: '/production', answer: (data) => envelope(data.batches) },
  { method: 'GET', path: '/production/:id', answer: (data, { params }) => envelope(batchOf(data, params.id) ?? null) },
  {
    method: 'POST',
    path: '/production',
    answer: (data, { body }) => {
      const formula = data.formulas.find((entry) => entry.productId === body.formulaId)
      const quantity = numberOf(body.quantity)
      if (!formula || !(quantity > 0)) return problem(400, 'Choose a formula and a planned output above 0.')
      const batch = newBatch(data, formula, quantity, typeof body.description === 'string' ? body.description : '')
      data.batches.push(batch)
      return unlessDropped(data.dropReplies, 'POST /production', envelope(batch.id))
    },
  },
  {
    method: 'POST',
    path: '/production/:id/start',
    answer: (data, { params, body, header }) => {
      const batch = batchOf(data, params.id)
      if (!batch) return Gone()
      if (batch.statusId !== 0) return NotPending()
      const storeId = numberOf(body.storeId)
      if (!Number.isInteger(storeId)) return problem(400, 'Choose the store the raw materials are issued from.')
      const issuedBy = madeBy(header('authorization'), data.userNames, '')
      for (const item of batch.items.filter((entry) => !entry.isOutput)) {
        moveStock(data.stock, item.productId, storeId, -item.plannedQuantity, 'production', issuedBy)
        item.actualQuantity = item.plannedQuantity
      }
      Object.assign(batch, { statusId: 1, status: 'InProgress', startDate: new Date().toISOString() })
      data.starts.push({ id: batch.id, storeId: body.storeId })
      return unlessDropped(data.dropReplies, 'POST /production/:id/start', envelope(null))
    },
  },
  {
    method: 'POST',
    path: '/production/:id/cancel',
    answer: (data, { params }) => {
      const batch = batchOf(data, params.id)
      if (!batch) return Gone()
      if (batch.statusId !== 0) return NotPending()
      Object.assign(batch, { statusId: 3, status: 'Cancelled' })
      return unlessDropped(data.dropReplies, 'POST /production/:id/cancel', envelope(null))
    },
  },
  {
    method: 'POST',
    path: '/production/:id/finalize',
    answer: (data, { params, body, header }) => {
      const batch = batchOf(data, params.id)
      if (!batch) return Gone()
      if (batch.statusId !== 1) return problem(409, 'Only a production batch in progress can be finalized.')
      const storeId = numberOf(body.storeId)
      if (!Number.isInteger(storeId)) return problem(400, 'Choose the store the finished goods are put into.')
      const outputs = Array.isArray(body.outputs) ? (body.outputs as Record<string, unknown>[]) : []
      for (const output of outputs) {
        const item = batch.items.find((entry) => entry.isOutput && entry.id === output.productionStockId)
        if (item) item.actualQuantity = numberOf(output.quantity)
      }
      const madeOut = madeBy(header('authorization'), data.userNames, '')
      for (const item of batch.items) if (item.isOutput) moveStock(data.stock, item.productId, storeId, item.actualQuantity ?? 0, 'production', madeOut)
      const made = batch.items.find((entry) => entry.isOutput)
      const planned = made?.plannedQuantity ?? 0
      Object.assign(batch, { statusId: 2, status: 'Complete', endDate: new Date().toISOString(), yield: planned > 0 ? Math.round(((made?.actualQuantity ?? 0) / planned) * 10_000) / 100 : null })
      data.finalisations.push({ id: batch.id, storeId: body.storeId, outputs: body.outputs })
      return unlessDropped(data.dropReplies, 'POST /production/:id/finalize', envelope(null))
    },
  },
]
