import { envelope, problem, type FakeAnswer, type FakeRoute } from '../../test/fakeRoute.ts'

// Pro-forma invoices of the fake business service with their fulfilment: each
// step checks and moves the revision; a stale one is refused with 409.
export interface FakeFulfilmentLine {
  id: number
  code: string
  description: string
  unit: string
  quantity: number
  picked: number
  counted: number | null
  boxId: number | null
  batchNo: number
  allowFractions: boolean
  excessPicked: number
}

export interface FakeFulfilmentInvoice {
  invoiceId: number
  invoiceNo: string
  customer: string
  statusId: number
  revision: number
  storeId: number
  canCountFractions: boolean
  enteredOn: string
  stores: { id: number; description: string }[]
  batches: { batchNo: number; code: string }[]
  batchNo: number
  picks: { id: number; itemId: number; quantity: number; storeId: number; staffId: number; date: string }[]
  items: FakeFulfilmentLine[]
}

export interface FulfilmentFakeData {
  fulfilmentInvoices: FakeFulfilmentInvoice[]
}

const line = (id: number, code: string, description: string, unit: string, quantity: number, changes: Partial<FakeFulfilmentLine> = {}): FakeFulfilmentLine => ({
  id,
  code,
  description,
  unit,
  quantity,
  picked: 0,
  counted: null,
  boxId: null,
  batchNo: 1,
  allowFractions: false,
  excessPicked: 0,
  ...changes,
})

const invoice = (invoiceId: number, customer: string, statusId: number, items: FakeFulfilmentLine[]): FakeFulfilmentInvoice => ({
  invoiceId,
  invoiceNo: `PF-${String(invoiceId).padStart(5, '0')}`,
  customer,
  statusId,
  revision: 1,
  storeId: 1,
  canCountFractions: true,
  enteredOn: '2026-12-15T09:30:00',
  stores: [
    { id: 1, description: 'Main store' },
    { id: 2, description: 'Back store' },
  ],
  batches: [{ batchNo: 1, code: `PB-${String(invoiceId)}-1` }],
  batchNo: 1,
  picks: [],
  items,
})

export function fulfilmentFakeData(): FulfilmentFakeData {
  return {
    fulfilmentInvoices: [
      invoice(501, 'Bola Stores', 0, [
        line(1, 'RICE-50', 'Rice 50kg', 'bag', 4),
        line(2, 'OIL-5L', 'Palm oil 5L', 'tin', 6),
        line(3, 'SUGAR', 'Sugar (loose)', 'kg', 2.5, { allowFractions: true }),
      ]),
      invoice(502, 'Kemi & Sons', 1, [line(1, 'FLOUR', 'Flour 10kg', 'bag', 3, { picked: 3 })]),
      invoice(503, 'Harbour Café', 2, [line(1, 'TEA', 'Tea 100 bags', 'box', 5, { picked: 5, counted: 5, boxId: 1 })]),
    ],
  }
}

const stale = (): FakeAnswer => problem(409, 'The invoice has changed since it was loaded.')

function stepOn(path: string, apply: (invoice: FakeFulfilmentInvoice, body: Record<string, unknown>) => FakeAnswer | null): FakeRoute<FulfilmentFakeData> {
  return {
    method: 'POST',
    path: `/sales/fulfilment/invoices/:id/${path}`,
    answer: (data, { params, body }) => {
      const found = data.fulfilmentInvoices.find((candidate) => String(candidate.invoiceId) === params.id)
      if (!found) return problem(404, 'Invoice not found')
      if (body.revision !== found.revision) return stale()
      const refused = apply(found, body)
      if (refused) return refused
      found.revision += 1
      return envelope(found)
    },
  }
}

const lineOf = (invoice: FakeFulfilmentInvoice, body: Record<string, unknown>): FakeFulfilmentLine | undefined =>
  invoice.items.find((candidate) => candidate.id === Number(body.itemId))

export const fulfilmentRoutes: FakeRoute<FulfilmentFakeData>[] = [
  {
    method: 'GET',
    path: '/sales/fulfilment/queues',
    answer: (data, { query }) => {
      const statuses = query.getAll('statuses').map(Number)
      const search = (query.get('search') ?? '').toLowerCase()
      const skip = Number(query.get('skip') ?? 0)
      const take = Number(query.get('take') ?? 50)
      const items = data.fulfilmentInvoices
        .filter((entry) => statuses.length === 0 || statuses.includes(entry.statusId))
        .filter((entry) => `${entry.invoiceNo} ${entry.customer}`.toLowerCase().includes(search))
        .slice(skip, skip + take)
        .map(({ invoiceId, invoiceNo, customer, items: lines, statusId, enteredOn }) => ({ invoiceId, invoiceNo, customer, itemCount: lines.length, statusId, enteredOn }))
      return envelope({ items })
    },
  },
  {
    method: 'GET',
    path: '/sales/fulfilment/resolve',
    answer: (data, { query }) => {
      const found = data.fulfilmentInvoices.find((entry) => entry.invoiceNo === query.get('code'))
      return envelope(found ? { invoiceId: found.invoiceId } : null)
    },
  },
  {
    method: 'GET',
    path: '/sales/fulfilment/invoices/:id',
    answer: (data, { params }) => {
      const found = data.fulfilmentInvoices.find((entry) => String(entry.invoiceId) === params.id)
      return found ? envelope(found) : problem(404, 'Invoice not found')
    },
  },
  stepOn('picks', (invoice, body) => {
    const target = lineOf(invoice, body)
    if (!target || invoice.statusId !== 0) return problem(400, 'This line cannot be picked.')
    const quantity = Number(body.quantity)
    target.picked += quantity
    invoice.picks.push({ id: invoice.picks.length + 1, itemId: target.id, quantity, storeId: Number(body.storeId), staffId: 7, date: new Date().toISOString() })
    return null
  }),
  stepOn('counts', (invoice, body) => {
    const target = lineOf(invoice, body)
    if (!target || invoice.statusId !== 1) return problem(400, 'This line cannot be counted.')
    target.counted = Number(body.quantity)
    target.boxId = body.boxId === null ? null : Number(body.boxId)
    return null
  }),
  stepOn('picked', (invoice) => {
    if (invoice.statusId !== 0) return problem(400, 'Picking has already finished.')
    invoice.statusId = 1
    return null
  }),
  stepOn('complete', (invoice, body) => {
    if (invoice.statusId !== 1) return problem(400, 'Checking has already finished.')
    const short = invoice.items.filter((entry) => entry.counted !== null && entry.counted < entry.quantity)
    if (short.length > 0 && body.adoptShortages !== true) return problem(400, 'Shortages must be adopted.')
    for (const entry of short) entry.quantity = entry.counted ?? entry.quantity
    invoice.statusId = 2
    return null
  }),
]
