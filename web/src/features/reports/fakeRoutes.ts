import { envelope, fileAnswer, problem, type FakeAnswer, type FakeRequest, type FakeRoute } from '../../test/fakeRoute.ts'
import { paidBy, paymentName, PaymentType, saleTotal, type TillSale, type TillSales } from '../../test/tillSales.ts'
import { chosenRows, Devices, filterOptions, groupField, Outlets as outlets, Staff as staff, Stores as stores, type FakeOption } from './fakeReportFilters.ts'
import { groupSums, inPeriod, sumOf, type FakeRow } from './fakeReportSums.ts'
import { csvOf } from './fakeReportCsv.ts'
import { localDate } from './services/reportPeriod.ts'

// The report calls of the fake business service: rows per report, served a
// page at a time with a cursor, exports that finish after a few polls, and a
// set of reports that answer empty. The sales, transaction and payment details
// list the sales of the service's sales store (`tillSales`), newest first,
// above the generated history, and their summaries sum those rows. Rows and
// summaries keep to the period and the filters a call sends; the generated
// history is dated on the day it is first asked for. A business that keeps
// `records` for a report answers them in place of its history; one without
// `history` makes up nothing, so a report it keeps no record of has no rows.

export interface ReportFakeData {
  tillSales: TillSales
  rows: Map<string, FakeRow[]>
  history: boolean
  // A report's rows as the business's records give them, asked afresh at each call with the call's query;
  // "valuation" holds the valuation's store rows, "stock-products" the stock summary's product rows and
  // "stock-transactions" a product's movements (the query's `productId`).
  records: Partial<Record<string, (query: URLSearchParams) => FakeRow[]>>
  empty: Set<string>
  // A filter list as the business keeps it (its stores, its outlets), in place of the made-up and sold names.
  choices: Partial<Record<string, () => readonly FakeOption[]>>
  exports: Map<string, { report: string; polls: number; asked: Record<string, unknown> }>
  exportPolls: number
  // Above 0: the signed-in user is bound to that store.
  userStoreId: number
  // The business's supplier list, where the reports share its records; else a list in both spellings it comes in.
  supplierList: (() => FakeAnswer) | null
}

const at = (today: string, index: number): string => `${today}T${String(8 + (index % 10)).padStart(2, '0')}:15:00`

function generated(report: string, count: number): FakeRow[] {
  const today = localDate(new Date())
  return Array.from({ length: count }, (_, index) => ({
    id: index + 1,
    // Apart from the journals of the till's sales, and numbered as its receipt.
    journalId: 5000 + index,
    receiptNo: `R-${String(5000 + index)}`,
    reference: `REF-${String(300 + index)}`,
    date: at(today, index),
    code: `P${String(100 + index)}`,
    description: `${report === 'reorder' ? 'Rice 50kg' : 'Product'} ${String(index + 1)}`,
    productName: `Product ${String(index + 1)}`,
    outlet: outlets[index % 2],
    outletName: outlets[index % 2],
    store: stores[index % 3],
    storeName: stores[index % 3],
    pointOfSale: Devices[index % 2],
    category: index % 2 === 0 ? 'Grocery' : 'Drinks',
    department: 'Food',
    manufacturer: 'Dangote',
    unit: 'pcs',
    staff: staff[index % 3],
    staffName: staff[index % 3],
    party: index % 2 === 0 ? 'Cash Customer' : 'Bisi Foods',
    transactor: index % 2 === 0 ? 'Cash Customer' : 'Bisi Foods',
    account: index % 2 === 0 ? 'Cash at hand' : 'Sales revenue',
    group: index % 2 === 0 ? 'Assets' : 'Income',
    type: index % 2 === 0 ? 'Sale' : 'Refund',
    transactionType: index % 2 === 0 ? 'Sale' : 'Refund',
    status: index % 3 === 0 ? 'Pending' : 'Approved',
    quantity: 2 + (index % 5),
    itemCount: 1 + (index % 3),
    onHand: index % 4,
    balance: 10 + index,
    reorderLevel: 6,
    shortage: 6 - (index % 4),
    suggestedOrder: 12,
    amount: 1500 + index * 25,
    totalAmount: 1500 + index * 25,
    value: 2000 + index * 30,
    cashAmount: 1000,
    cardAmount: 500 + index * 25,
    bankAmount: 0,
    creditAmount: 0,
    debit: index % 2 === 0 ? 1200 : 0,
    credit: index % 2 === 0 ? 0 : 1200,
    gross: 1800 + index * 20,
    discount: 100,
    net: 1700 + index * 20,
    cost: 1200,
    profit: 500 + index * 20,
    tax: 112.5,
    cash: 1000,
    paymentId: index + 1,
    paymentType: paymentName(index % 2 === 0 ? PaymentType.cash : PaymentType.card),
    paymentTypeId: index % 2 === 0 ? PaymentType.cash : PaymentType.card,
    paidAmount: 1500 + index * 25,
    movementNo: `TR-${String(700 + index)}`,
    fromStore: stores[index % 3],
    toStore: stores[(index + 1) % 3],
    createdBy: staff[index % 3],
    receivedBy: index % 2 === 0 ? staff[(index + 1) % 3] : '',
    statusId: index % 2,
    transferStatus: index % 2,
    totalValue: 45000 + index * 100,
  }))
}

// Where and by whom a sale of the store was made, as its rows name them.
function placeOf(sale: TillSale): FakeRow {
  const cashier = sale.cashierName ?? ''
  return {
    staff: cashier,
    staffName: cashier,
    store: sale.storeName ?? '',
    storeName: sale.storeName ?? '',
    outlet: sale.outletName ?? '',
    outletName: sale.outletName ?? '',
    pointOfSale: sale.deviceName ?? '',
    party: sale.customerName,
    transactor: sale.customerName,
  }
}

// A sale of the store as a transaction detail row.
function saleRow(sale: TillSale): FakeRow {
  const gross = sale.lines.reduce((sum, line) => sum + line.quantity * line.unitPrice, 0)
  const amount = saleTotal(sale)
  return {
    ...placeOf(sale),
    id: sale.journalId,
    journalId: sale.journalId,
    receiptNo: sale.receiptNo,
    reference: sale.receiptNo,
    date: sale.date,
    description: sale.lines.map((line) => line.description).join(', '),
    productName: sale.lines.map((line) => line.description).join(', '),
    type: 'Sale',
    transactionType: 'Sale',
    quantity: sale.lines.reduce((sum, line) => sum + line.quantity, 0),
    itemCount: sale.lines.length,
    amount,
    totalAmount: amount,
    cashAmount: paidBy(sale, PaymentType.cash),
    cardAmount: paidBy(sale, PaymentType.card),
    bankAmount: paidBy(sale, PaymentType.bank),
    creditAmount: paidBy(sale, PaymentType.credit),
    gross,
    discount: gross - amount,
    net: amount,
    paymentType: sale.payments.map((payment) => paymentName(payment.type)).join(', '),
    paidAmount: amount,
  }
}

// Each line of a sale of the store as a sales detail row. Its net is its price
// less its discount, its profit that net less what its goods cost; a line whose
// cost is not known has neither cost nor profit.
const saleLineRows = (sale: TillSale): FakeRow[] =>
  sale.lines.map((line, index) => {
    const gross = line.quantity * line.unitPrice
    // To the cent, as the summaries sum money.
    const net = Math.round(gross * (100 - line.percentDiscount)) / 100
    const cost = line.unitCost === null ? null : line.quantity * line.unitCost
    return {
      ...placeOf(sale),
      id: sale.journalId * 100 + index + 1,
      journalId: sale.journalId,
      receiptNo: sale.receiptNo,
      reference: sale.receiptNo,
      date: sale.date,
      description: line.description,
      productName: line.description,
      category: line.category,
      department: line.department,
      manufacturer: line.manufacturer,
      type: 'Sale',
      transactionType: 'Sale',
      quantity: line.quantity,
      itemCount: 1,
      price: line.unitPrice,
      gross,
      discount: gross - net,
      net,
      amount: net,
      totalAmount: saleTotal(sale),
      ...(cost === null ? {} : { cost, totalCost: cost, profit: net - cost }),
    }
  })

// Each payment of a sale of the store as a payment detail row.
const paymentRows = (sale: TillSale): FakeRow[] =>
  sale.payments.map((payment, index) => ({
    ...placeOf(sale),
    id: sale.journalId * 100 + index + 1,
    paymentId: sale.journalId * 100 + index + 1,
    journalId: sale.journalId,
    receiptNo: sale.receiptNo,
    reference: sale.receiptNo,
    date: sale.date,
    type: 'Sale',
    transactionType: 'Sale',
    paymentType: paymentName(payment.type),
    paymentTypeId: payment.type,
    amount: payment.amount,
    paidAmount: payment.amount,
    cashAmount: payment.type === PaymentType.cash ? payment.amount : 0,
    totalAmount: saleTotal(sale),
  }))

const StoreRows: Readonly<Record<string, (sale: TillSale) => FakeRow[]>> = {
  'sales-details': saleLineRows,
  'transaction-details': (sale) => [saleRow(sale)],
  'payment-details': paymentRows,
}

// The report's rows of the store's sales, newest first, above its generated history.
function reportRows(data: ReportFakeData, report: string, count: number, query = new URLSearchParams()): FakeRow[] {
  const kept = data.records[report]
  const history = kept ? kept(query) : data.history ? (data.rows.get(report) ?? generated(report, count)) : []
  if (!kept && data.history) data.rows.set(report, history)
  const rowsOf = StoreRows[report] as ((sale: TillSale) => FakeRow[]) | undefined
  return [...(rowsOf ? [...data.tillSales()].reverse().flatMap(rowsOf) : []), ...history]
}

const optionsOf = (data: ReportFakeData): Readonly<Record<string, readonly FakeOption[]>> => ({
  ...filterOptions(data.tillSales()),
  ...Object.fromEntries(Object.entries(data.choices).flatMap(([kind, list]) => (list ? [[kind, list()]] : []))),
})

// The report's rows the call asks for: in its period and keeping to its filters.
const askedRows = (data: ReportFakeData, report: string, count: number, query: URLSearchParams): FakeRow[] =>
  reportRows(data, report, count, query).filter(inPeriod(query)).filter(chosenRows(query, optionsOf(data)))

const PageSize = 100

function paged(data: ReportFakeData, report: string, request: FakeRequest, count = 40): FakeAnswer {
  if (data.empty.has(report)) return envelope({ items: [], hasMore: false, nextCursor: null, totalCount: 0, summary: { recordCount: 0 } })
  const all = askedRows(data, report, count, request.query)
  const search = (request.query.get('search') ?? request.query.get('productSearch') ?? '').toLowerCase()
  const rows = search === '' ? all : all.filter((row) => JSON.stringify(row).toLowerCase().includes(search))
  const size = Math.min(Number(request.query.get('pageSize') ?? PageSize) || PageSize, 500)
  const start = Number(request.query.get('cursor') ?? '0') || 0
  const items = rows.slice(start, start + size)
  const next = start + size
  const summary = {
    recordCount: rows.length,
    totalAmount: sumOf(rows, 'amount'),
    totalShortage: sumOf(rows, 'shortage'),
    totalSuggested: rows.length * 12,
  }
  return envelope({ items, hasMore: next < rows.length, nextCursor: next < rows.length ? String(next) : null, totalCount: rows.length, summary })
}

function queueExport(data: ReportFakeData, request: FakeRequest): FakeAnswer {
  const id = `export-${String(data.exports.size + 1)}`
  data.exports.set(id, { report: String(request.body.report), polls: 0, asked: request.body })
  return envelope({ id, status: 'queued', rowsWritten: 0, downloadUrl: null, error: null })
}

function exportStatus(data: ReportFakeData, id: string): FakeAnswer {
  const job = data.exports.get(id)
  if (!job) return problem(404, 'Export not found')
  job.polls += 1
  const done = job.polls >= data.exportPolls
  return envelope({
    id,
    status: done ? 'completed' : 'running',
    rowsWritten: done ? 40 : job.polls * 10,
    downloadUrl: done ? `/reports/exports/${encodeURIComponent(id)}/file` : null,
    error: null,
  })
}

// The prepared file, on the service and behind its sign-in as a real export is.
function exportFile(data: ReportFakeData, request: FakeRequest): FakeAnswer {
  const job = data.exports.get(request.params.id)
  if (!job || job.polls < data.exportPolls) return problem(404, 'Export not found')
  if (!request.header('authorization').startsWith('Bearer ')) return problem(401, 'Unauthorized')
  const text = data.history ? `"report"\n"${job.report}"\n` : csvOf(exportedRows(data, job.report, job.asked))
  return fileAnswer({ name: `${job.report}-export.csv`, type: 'text/csv', text })
}

// The rows an export of a report holds: those the report itself answers for the export's period and filters.
function exportedRows(data: ReportFakeData, report: string, asked: Record<string, unknown>): FakeRow[] {
  const source = report === 'stock-position' ? 'position' : (Trading.find((trading) => trading.summary === report)?.details ?? report)
  const query = new URLSearchParams(Object.entries(asked).flatMap(([key, value]) => (typeof value === 'string' || typeof value === 'number' ? [[key, String(value)]] : [])))
  return askedRows(data, source, 0, query)
}


const TransactionHistory = 40

const SummaryKeys = [{ groupBy: 'store', tagId: null, label: 'Store' }, { groupBy: 'staff', tagId: null, label: 'Staff' }]

function filterChoices(data: ReportFakeData, kind: string): FakeAnswer {
  if (kind === 'sales-summary-keys') return envelope(SummaryKeys)
  return envelope(optionsOf(data)[kind] ?? [])
}

// How a summary groups its rows: the row member and the value a group's drill-down sends back.
interface Grouping {
  field: string
  valueAt?: (row: FakeRow, name: string) => unknown
}

const idOf = (options: readonly FakeOption[], name: string): number | null => options.find((option) => option.name === name)?.id ?? null

// Each trading summary, the details whose rows it sums, the size of their
// generated history and its grouping: the payments by their payment type, the
// pre-sales by their pre-seller, the others by the dimension the call asks for.
const Trading: readonly { summary: string; details: string; size: number; grouping: (data: ReportFakeData, query: URLSearchParams) => Grouping }[] = [
  { summary: 'transactions', details: 'transaction-details', size: TransactionHistory, grouping: (_data, query) => ({ field: groupField(query.get('groupBy') ?? 'store') }) },
  { summary: 'sales', details: 'sales-details', size: 40, grouping: (_data, query) => ({ field: groupField(query.get('groupBy') ?? 'store') }) },
  { summary: 'payments', details: 'payment-details', size: 12, grouping: () => ({ field: 'paymentType', valueAt: (row) => row.paymentTypeId }) },
  { summary: 'presales', details: 'presale-details', size: 12, grouping: (data) => ({ field: 'staff', valueAt: (_row, name) => idOf(optionsOf(data).staff, name) }) },
]

function groupSummary(data: ReportFakeData, trading: (typeof Trading)[number], request: FakeRequest): FakeAnswer {
  if (data.empty.has(trading.summary)) return envelope({ items: [], hasMore: false, nextCursor: null, totalCount: 0 })
  const rows = askedRows(data, trading.details, trading.size, request.query)
  const grouping = trading.grouping(data, request.query)
  const items = groupSums(rows, grouping.field, grouping.valueAt)
  return envelope({ items, hasMore: false, nextCursor: null, totalCount: items.length, ...(data.userStoreId > 0 ? { userStoreId: data.userStoreId } : {}) })
}

// Products with stock movements: sales, supply, transfers, an adjustment, a forwarding balance and one without activity.
interface FakeMovement {
  typeId: number
  totalIn: number
  totalOut: number
  totalValue: number
  isOut: boolean
}

function stockProducts(data: ReportFakeData, request: FakeRequest): { store: string; category: string; movements: FakeMovement[] }[] {
  const kept = data.records['stock-products']
  if (kept) return kept(request.query).filter(chosenRows(request.query, optionsOf(data))) as unknown as { store: string; category: string; movements: FakeMovement[] }[]
  if (data.empty.has('stock-summary') || !data.history) return []
  const store = request.query.get('storeId') ?? ''
  const category = request.query.get('categoryId') ?? ''
  // Supplier 1 supplied the even rows.
  const supplier = request.query.get('supplierId') ?? ''
  const names = ['Rice 50kg', 'Palm Oil 5L', 'Sugar 1kg', 'Salt 500g', 'Milk Tin']
  return names
    .map((name, index) => ({
      productId: index + 1,
      code: `P${String(100 + index)}`,
      description: name,
      category: index % 2 === 0 ? 'Grocery' : 'Drinks',
      department: 'Food',
      unit: 'pcs',
      store: stores[index % 3],
      costPrice: 1000 + index * 100,
      sellingPrice: 1400 + index * 100,
      openingBalance: 40 + index,
      closingBalance: index === 4 ? 44 : 30 + index,
      movements:
        index === 4
          ? []
          : [
              { typeId: 0, totalIn: 20, totalOut: 0, totalValue: 20_000, isOut: false },
              { typeId: 4, totalIn: 0, totalOut: 25 + index, totalValue: 35_000 + index * 1000, isOut: true },
              { typeId: 8, totalIn: index, totalOut: 0, totalValue: index * 1000, isOut: false },
              { typeId: 9, totalIn: 0, totalOut: 2, totalValue: 2000, isOut: true },
              { typeId: 6, totalIn: index === 1 ? 3 : 0, totalOut: 0, totalValue: index === 1 ? 3000 : 0, isOut: false },
              ...(index === 3 ? [{ typeId: 24, totalIn: 5, totalOut: 0, totalValue: 0, isOut: false }] : []),
            ],
    }))
    .filter((row) => (store === '' || row.store === stores[Number(store) - 1]) && (category === '' || row.category === (category === '1' ? 'Grocery' : 'Drinks')) && (supplier === '' || (supplier === '1') === (row.productId % 2 === 1)))
}

function stockSummary(data: ReportFakeData, request: FakeRequest): FakeAnswer {
  const products = stockProducts(data, request)
  const block = (typeIds: number[], side: 'totalIn' | 'totalOut') => {
    const movements = products.flatMap((row) => row.movements).filter((movement) => typeIds.includes(movement.typeId))
    return { value: movements.reduce((sum, movement) => sum + movement.totalValue, 0), units: movements.reduce((sum, movement) => sum + movement[side], 0), transactionCount: movements.length }
  }
  const transfers = block([8], 'totalIn').value - block([9], 'totalOut').value
  return envelope({
    inflows: block([0, 5, 6, 8], 'totalIn'),
    outflows: block([4, 7, 9, 19], 'totalOut'),
    netFlows: { value: transfers, count: products.length },
    adjustIn: block([6], 'totalIn'),
    adjustOut: block([7], 'totalOut'),
    itemCount: products.length,
  })
}

const productTransactions = (data: ReportFakeData, productId: string, query: URLSearchParams) => {
  const kept = data.records['stock-transactions']
  if (kept) return envelope(kept(new URLSearchParams([...query, ['productId', productId]])).filter(chosenRows(query, optionsOf(data))))
  return envelope(!data.history ? [] : [
    { date: '2026-03-02T10:00:00', reference: `SUP-${productId}`, type: 'Supply', store: 'Front Store', quantityIn: 20, quantityOut: 0, balance: 60 },
    { date: '2026-03-03T12:30:00', reference: `R-${productId}01`, type: 'Sales', store: 'Front Store', quantityIn: 0, quantityOut: 25, balance: 35, journalId: 5000 },
    { date: '2026-03-04T09:00:00', reference: 'TR-700', type: 'Str Tr Out', store: 'Front Store', quantityIn: 0, quantityOut: 5, balance: 30, transferId: 700 },
  ])
}

const comparison = (data: ReportFakeData, request: FakeRequest): FakeAnswer => {
  if (data.empty.has('sales-comparison')) return envelope([])
  const periods = Array.isArray(request.body.periods) ? (request.body.periods as Record<string, unknown>[]) : []
  if (!data.history) return envelope(periods.map((period) => ({ ...period, ...comparedSales(data, period) })))
  return envelope(periods.map((period, index) => ({ ...period, transactions: 40 + index * 7, items: 120 + index * 9, quantity: 300 + index * 11, gross: 480_000 + index * 60_000, discount: 12_000, net: 468_000 + index * 60_000 })))
}

// A period's sales as the comparison sums them, from the transactions the period holds.
function comparedSales(data: ReportFakeData, period: Record<string, unknown>): Record<string, number> {
  const rows = askedRows(data, 'transaction-details', TransactionHistory, new URLSearchParams({ from: typeof period.from === 'string' ? period.from : '', to: typeof period.to === 'string' ? period.to : '' }))
  return { transactions: rows.length, ...Object.fromEntries([['items', 'itemCount'], ['quantity', 'quantity'], ['gross', 'gross'], ['discount', 'discount'], ['net', 'net']].map(([name, key]) => [name, sumOf(rows, key)])) }
}

// Store rows of the valuation as a compact page; the second store of rice has no cost.
const ValuationFields = ['productId', 'code', 'description', 'outlet', 'store', 'category', 'brandId', 'brand', 'quantity', 'costValue', 'currentCostValue', 'retailValue', 'currentRetailValue']
const valuationRows: unknown[][] = [
  [1, 'P100', 'Rice 50kg', 'Harbour', 'Front Store', 'Grocery', 1, 'Mama Gold', 10, 250_000, 260_000, 320_000, 330_000],
  [1, 'P100', 'Rice 50kg', 'Harbour', 'Back Store', 'Grocery', 1, 'Mama Gold', 4, '', 104_000, 128_000, 132_000],
  [2, 'P101', 'Palm Oil 5L', 'Main Street', 'Front Store', 'Drinks', 0, '', 12, 60_000, 66_000, 84_000, 90_000],
]

// The chosen stores (by their place in the store list) and brands narrow the rows.
const chosenValuationRow = (request: FakeRequest) => (row: unknown[]): boolean => {
  const storeIds = request.query.getAll('storeIds').map((id) => stores[Number(id) - 1])
  const brandIds = request.query.getAll('brandIds').map(Number)
  return (storeIds.length === 0 || storeIds.includes(String(row[4]))) && (brandIds.length === 0 || brandIds.includes(Number(row[6])))
}

// The store rows the business keeps, else its made-up ones.
function valuationOf(data: ReportFakeData): unknown[][] {
  if (data.empty.has('valuation')) return []
  const kept = data.records.valuation
  if (kept) return kept(new URLSearchParams()).map((row) => ValuationFields.map((field) => row[field]))
  return data.history ? valuationRows : []
}

function valuationDetails(data: ReportFakeData, request: FakeRequest): FakeAnswer {
  const search = (request.query.get('search') ?? '').toLowerCase()
  const rows = valuationOf(data).filter((row) => search === '' || JSON.stringify(row).toLowerCase().includes(search)).filter(chosenValuationRow(request))
  return envelope({ fields: ValuationFields, data: rows, hasMore: false, nextCursor: null, totalCount: rows.length })
}

// The totals of the store rows; a value some row lacks is not known in total.
function valuationTotals(data: ReportFakeData): FakeAnswer {
  const rows = valuationOf(data)
  if (rows.length === 0) return envelope({ productCount: 0 })
  const total = (field: string) => {
    const values = rows.map((row) => row[ValuationFields.indexOf(field)])
    return values.some((value) => typeof value !== 'number') ? null : (values as number[]).reduce((sum, value) => sum + value, 0)
  }
  const summed = ['quantity', 'costValue', 'currentCostValue', 'retailValue', 'currentRetailValue']
  return envelope({ productCount: new Set(rows.map((row) => row[0])).size, ...Object.fromEntries(summed.map((field) => [field, total(field)])) })
}

// The part of a call name before its suffix ("trial-balance-page" → "trial-balance").
const kindOf = (call: string, suffix: string): string | null => (call.endsWith(suffix) ? call.slice(0, -suffix.length) : null)
const notFound = problem(404, 'Report not found')

// A sale of the store as its breakdown, else the generated transaction of that journal.
function breakdown(data: ReportFakeData, journalId: string): FakeAnswer {
  const sale = data.tillSales().find((candidate) => String(candidate.journalId) === journalId)
  if (sale) return saleBreakdown(sale)
  const row = reportRows(data, 'transaction-details', TransactionHistory).find((candidate) => String(candidate.journalId) === journalId)
  return row ? generatedBreakdown(row) : problem(404, 'Transaction not found')
}

function saleBreakdown(sale: TillSale): FakeAnswer {
  const amount = saleTotal(sale)
  return envelope({
    journalId: sale.journalId,
    type: 'Sale',
    receiptNo: sale.receiptNo,
    amount,
    description: 'Counter sale',
    date: sale.date,
    staff: sale.cashierName ?? '',
    salesItems: sale.lines.map((line) => ({ description: line.description, quantity: line.quantity, net: line.quantity * line.unitPrice * (1 - line.percentDiscount / 100) })),
    payments: sale.payments.map((payment) => ({ type: paymentName(payment.type), reference: sale.receiptNo, date: sale.date, amount: payment.amount })),
    ledgers: [],
  })
}

// A generated transaction as its breakdown: its own date, receipt, people and
// place, one line and its payments for its amount, and the ledger entries that balance them.
function generatedBreakdown(row: FakeRow): FakeAnswer {
  const amount = Number(row.totalAmount)
  const refund = row.type === 'Refund'
  const payments = [
    { type: 'Cash', amount: Number(row.cashAmount) },
    { type: 'Card', amount: Number(row.cardAmount) },
  ].filter((payment) => payment.amount > 0)
  const entry = (account: string, head: string, debit: boolean) => ({ account, head, reference: row.receiptNo, debit: debit ? amount : 0, credit: debit ? 0 : amount })
  return envelope({
    journalId: row.journalId,
    type: row.type,
    receiptNo: row.receiptNo,
    amount,
    description: refund ? 'Counter refund' : 'Counter sale',
    date: row.date,
    staff: row.staff,
    outlet: row.outlet,
    device: row.pointOfSale,
    salesItems: [{ description: row.productName, code: row.code, category: row.category, quantity: row.quantity, net: amount }],
    payments: payments.map((payment) => ({ ...payment, reference: row.reference, device: row.pointOfSale, date: row.date })),
    ledgers: [entry('Cash at hand', 'Assets', !refund), entry('Sales revenue', 'Income', refund)],
  })
}

const ActivitySize = 20
const ActivitySums = ['gross', 'discount', 'net', 'amount', 'tax', 'cash']

function activitySummary(data: ReportFakeData, kind: string, request: FakeRequest): FakeAnswer {
  const report = `activity-${kind}`
  if (data.empty.has(report)) return envelope({ recordCount: 0 })
  const rows = askedRows(data, report, ActivitySize, request.query)
  return envelope({ recordCount: rows.length, ...Object.fromEntries(ActivitySums.map((key) => [key, sumOf(rows, key)])) })
}

// The statement's figures per outlet beside its rows.
function withComparisons(data: ReportFakeData, answer: FakeAnswer): FakeAnswer {
  const body = answer.body as { data: Record<string, unknown> }
  const comparisons = !data.history ? [] : outlets.map((name, index) => ({ outletId: index + 1, outletName: name, debit: 12_000 + index * 1000, credit: 11_000 + index * 1000, balance: 1000 }))
  return { ...answer, body: { ...body, data: { ...body.data, comparisons } } }
}

const areaRoute = (area: string): FakeRoute<ReportFakeData> => ({
  method: 'GET',
  path: `/reports/${area}/:call`,
  answer: (data, request) => {
    const kind = kindOf(request.params.call, '-page')
    if (kind === null) return notFound
    const answer = paged(data, `${area}-${kind}`, request, 30)
    return request.query.get('compareOutlets') === 'true' ? withComparisons(data, answer) : answer
  },
})

export const reportRoutes: readonly FakeRoute<ReportFakeData>[] = [
  { method: 'GET', path: '/reports/filter-options/:kind', answer: (data, { params }) => filterChoices(data, params.kind) },
  { method: 'POST', path: '/reports/exports', answer: queueExport },
  { method: 'GET', path: '/reports/exports/:id', answer: (data, { params }) => exportStatus(data, params.id) },
  { method: 'GET', path: '/reports/exports/:id/file', answer: exportFile },
  ...Trading.flatMap((trading): FakeRoute<ReportFakeData>[] => [
    { method: 'GET', path: `/reports/${trading.summary}-page`, answer: (data, request) => groupSummary(data, trading, request) },
    { method: 'GET', path: `/reports/${trading.details}`, answer: (data, request) => paged(data, trading.details, request, trading.size) },
  ]),
  { method: 'GET', path: '/reports/transaction-breakdown/:journalId', answer: (data, { params }) => breakdown(data, params.journalId) },
  {
    method: 'GET',
    path: '/reports/presales/:journalId/items',
    answer: (data, { params }) =>
      envelope(!data.history ? [] : [
        { description: 'Rice 50kg', code: 'P100', quantity: 2, gross: 1800, discount: 100, net: 1700 },
        { description: `Palm oil for journal ${params.journalId}`, code: 'P101', quantity: 1, gross: 500, discount: 0, net: 500 },
      ]),
  },
  {
    method: 'GET',
    path: '/reports/activity/:call',
    answer: (data, request) => {
      const summary = kindOf(request.params.call, '-page')
      if (summary !== null) return activitySummary(data, summary, request)
      const details = kindOf(request.params.call, '-details')
      return details === null ? notFound : paged(data, `activity-${details}`, request, ActivitySize)
    },
  },
  ...['finance', 'staff', 'transactor', 'inventory'].map(areaRoute),
  { method: 'POST', path: '/reports/sales-comparison', answer: comparison },
  { method: 'POST', path: '/ai/chat/transactions', answer: () => envelope({ reply: 'Card payments lead this period.', summary: null }) },
  { method: 'GET', path: '/stock-summary', answer: stockSummary },
  { method: 'GET', path: '/supplies/suppliers', answer: (data) => data.supplierList?.() ?? envelope([{ SupplierId: 1, Name: 'Acme Ltd' }, { id: 2, fullName: 'Bisi Foods' }]) },
  { method: 'GET', path: '/stock-summary/valuation/details', answer: valuationDetails },
  { method: 'GET', path: '/stock-summary/valuation/totals', answer: valuationTotals },
  { method: 'GET', path: '/stock-summary/product-report', answer: (data, request) => envelope(stockProducts(data, request)) },
  { method: 'GET', path: '/stock-summary/product-report/:id/transactions', answer: (data, { params, query }) => productTransactions(data, params.id, query) },
  { method: 'GET', path: '/stock-summary/reorder', answer: (data, request) => paged(data, 'reorder', request, 40) },
  { method: 'GET', path: '/stock-summary/position', answer: (data, request) => paged(data, 'position', request, 250) },
  { method: 'GET', path: '/stock-summary/transfers', answer: (data, request) => paged(data, 'transfers', request, 40) },
  {
    method: 'GET',
    path: '/stock-summary/transfers/:id',
    answer: (data, { params }) => {
      if (!data.history) return keptTransfer(data, params.id)
      return envelope({
        id: Number(params.id),
        movementNo: `TR-${params.id}`,
        fromStore: 'Front Store',
        toStore: 'Back Store',
        transferStatus: 0,
        createdBy: 'Ada Obi',
        transferDate: '2026-12-10T09:30:00',
        remarks: 'Weekly top-up',
        items: [
          { productName: 'Product 1', unit: 'pcs', quantityOut: 3, sellPrice: 500, net: 1500 },
          { productName: 'Product 2', unit: 'pcs', quantityIn: 2, quantityOut: 0, sellPrice: 400, net: 800 },
        ],
      })
    },
  },
]

// A transfer the business keeps, as the transfers report's detail.
function keptTransfer(data: ReportFakeData, id: string): FakeAnswer {
  const row = data.records.transfers?.(new URLSearchParams()).find((candidate) => String(candidate.id) === id)
  if (!row) return problem(404, 'Transfer not found')
  return envelope({ id: row.id, movementNo: row.movementNo, fromStore: row.fromStore, toStore: row.toStore, transferStatus: row.transferStatus, createdBy: row.createdBy, transferDate: row.date, remarks: '', items: row.items })
}

export const reportFakeData = (tillSales: TillSales = () => []): ReportFakeData => ({ tillSales, rows: new Map(), history: true, records: {}, empty: new Set(), choices: {}, exports: new Map(), exportPolls: 2, userStoreId: 0, supplierList: null })
