import { envelope, problem, type FakeRoute } from '../../test/fakeRoute.ts'
import { moveStock, stockAt, stockBook, type StockBook } from '../../test/business/stockBook.ts'
import { catalogueMoneyAccounts } from '../../test/business/moneyAccounts.ts'
import { madeBy, type UserNames } from '../../test/signedInUser.ts'

export interface FakeExpense {
  journalId: number
  body: Record<string, unknown>
  approved: boolean
  sessionId: string
  // Who entered it, as the business names them; the area's own staff when none is told.
  enteredBy?: string
}

// The expenses of the fake business service. An expense above `approvalLimit`
// is held for approval until its session is committed.
export interface ExpenseData {
  categories: { itemId: number; description: string; typeId: number; totalAmount: number; averageCost: number }[]
  expenses: FakeExpense[]
  commits: string[]
  approvalLimit: number
  // Above 0 when the signed-in user is bound to one store.
  userStoreId: number
  // Products that can be used up, one entry per store that holds them; what each
  // store holds is the business's stock book's, which a use draws from.
  consumables: FakeConsumable[]
  stock: StockBook
  consumableUses: { journalId: number; body: Record<string, unknown>; enteredBy: string }[]
  schedules: { id: number; status: number; frequencyLabel: string; scheduleName: string; transactor: string; createdBy: string; totalAmount: number; nextRunDate: string }[]
  scheduleLogs: { id: number; scheduleId: number; status: number; journalId: number | null; receiptNo: string; typeId: number; runDate: string; amount: number; payload: string }[]
  statusChanges: { scheduleId: number; status: number; resumeFromMissed: unknown }[]
  // The business's names for its users: a voucher names the signed-in user who entered it.
  userNames: UserNames
}

export interface FakeConsumable {
  stockId: number
  productId: number
  productName: string
  storeId: number
  cost: number
  expenseCategoryId: number | null
}

export const expenseData = (): ExpenseData => ({
  categories: [
    { itemId: 1, description: 'Diesel', typeId: 1, totalAmount: 45000, averageCost: 15000 },
    { itemId: 2, description: 'Office rent', typeId: 3, totalAmount: 600000, averageCost: 600000 },
    { itemId: 5, description: 'Cleaning supplies', typeId: 4, totalAmount: 0, averageCost: 0 },
  ],
  expenses: [
    { journalId: 502, approved: true, sessionId: '', body: { expenseType: 2, scheduleId: 71, date: `${new Date().toISOString().slice(0, 8)}01T00:00:00`, receiptNo: 'RENT-0001', remarks: 'Shop rent', outletId: 1, outletName: 'Main Outlet', transactorId: 19, items: [{ itemId: 2, cost: 250000, quantity: 1 }] } },
    {
      journalId: 503,
      approved: true,
      sessionId: '',
      body: {
        expenseType: 1, date: `${new Date().toISOString().slice(0, 8)}01T00:00:00`, receiptNo: 'EXP-INSURE-1', remarks: 'Shop insurance', outletId: 1, outletName: 'Main Outlet', transactorId: 19, paymentMode: 4, paymentAccountId: 21, expenseAccountId: 30, amortizationAccountId: 61,
        periods: 1, frequency: 2, startDate: `${new Date(Date.now() - 12 * 86_400_000).toISOString().slice(0, 10)}T00:00:00`, items: [{ itemId: 2, cost: 93000, quantity: 1 }],
      },
    },
    { journalId: 501, approved: true, sessionId: '', body: { expenseType: 0, date: `${new Date().toISOString().slice(0, 8)}01T00:00:00`, receiptNo: 'EXP-20261202-1204', remarks: 'Generator diesel', outletId: 1, outletName: 'Main Outlet', transactorId: 19, items: [{ itemId: 1, cost: 15000, quantity: 3 }] } },
  ],
  commits: [],
  approvalLimit: 100_000,
  userStoreId: 0,
  consumables: [
    { stockId: 801, productId: 41, productName: 'Bleach 5L', storeId: 1, cost: 3500, expenseCategoryId: 5 },
    { stockId: 802, productId: 42, productName: 'Bin liners (roll)', storeId: 1, cost: 900, expenseCategoryId: 5 },
    { stockId: 803, productId: 43, productName: 'Engine oil 1L', storeId: 1, cost: 7000, expenseCategoryId: null },
    { stockId: 804, productId: 41, productName: 'Bleach 5L', storeId: 2, cost: 3500, expenseCategoryId: 5 },
  ],
  stock: stockBook({ 41: { 1: 12, 2: 2 }, 42: { 1: 0 }, 43: { 1: 6 } }),
  consumableUses: [],
  schedules: [{ id: 71, status: 0, frequencyLabel: 'Monthly', scheduleName: 'Shop rent', transactor: 'Bayo Stores', createdBy: 'ada', totalAmount: 250000, nextRunDate: `${new Date().toISOString().slice(0, 8)}28T00:00:00` }],
  scheduleLogs: [
    { id: 9001, scheduleId: 71, status: 0, journalId: 502, receiptNo: 'RENT-0001', typeId: 0, runDate: `${new Date().toISOString().slice(0, 8)}01T00:00:00`, amount: 250000, payload: '' },
    {
      id: 9002,
      scheduleId: 71,
      status: 2,
      journalId: null,
      receiptNo: '',
      typeId: 0,
      runDate: `${new Date().toISOString().slice(0, 8)}02T00:00:00`,
      amount: 250000,
      // The service keeps the held request with its own member names.
      payload: JSON.stringify({ Date: `${new Date().toISOString().slice(0, 8)}02T00:00:00`, TransactorId: 19, Remarks: 'Shop rent', ReceiptNo: 'RENT-0002', ExpenseAccountId: 61, PaymentAccountId: 21, PaymentMode: 4, OutletId: 1, Items: [{ ItemId: 2, Cost: 250000, Quantity: 1 }] }),
    },
  ],
  statusChanges: [],
  userNames: () => null,
})

// A consumable as the service lists it: with what its store holds.
const held = (data: ExpenseData, entry: FakeConsumable) => ({ ...entry, quantity: stockAt(data.stock, entry.productId, entry.storeId) })

const nextJournalId = (data: ExpenseData): number => Math.max(500, ...data.expenses.map((entry) => entry.journalId), ...data.consumableUses.map((entry) => entry.journalId)) + 1

const lineOf = (data: ExpenseData, item: Record<string, unknown>, index: number) => {
  const itemId = Number(item.itemId ?? item.expenseAccountId)
  const product = data.consumables.find((entry) => entry.productId === Number(item.productId))
  return {
    expenseId: Number(item.expenseId) || index + 1,
    itemId,
    description: data.categories.find((category) => category.itemId === itemId)?.description ?? '',
    productName: product?.productName ?? '',
    cost: Number(item.cost),
    quantity: Number(item.quantity),
    amount: Number(item.cost) * Number(item.quantity),
    stockId: item.stockId ?? null,
  }
}

// A prepaid expense's days from its start to the end of its coverage, each
// posted once the service's nightly run has passed it (the day before yesterday).
function planOf(body: Record<string, unknown>) {
  const start = new Date(`${String(body.startDate).slice(0, 10)}T00:00:00`)
  const months = Number(body.periods) * ({ 2: 1, 3: 3, 4: 12 }[Number(body.frequency)] ?? 1)
  const end = new Date(start.getFullYear(), start.getMonth() + months, start.getDate())
  const days: Date[] = []
  for (let day = new Date(start); day < end; day = new Date(day.getFullYear(), day.getMonth(), day.getDate() + 1)) days.push(day)
  const total = amountOf(body)
  const share = Math.round((total / Math.max(1, days.length)) * 100) / 100
  const cutoff = new Date(Date.now() - 2 * 86_400_000)
  const key = (day: Date) => `${String(day.getFullYear())}-${String(day.getMonth() + 1).padStart(2, '0')}-${String(day.getDate()).padStart(2, '0')}`
  const schedule = days.map((day) => ({ date: `${key(day)}T00:00:00`, amount: share, posted: day <= cutoff }))
  const posted = schedule.filter((entry) => entry.posted)
  return { totalAmount: total, amortizedAmount: posted.length * share, totalCount: schedule.length, completedCount: posted.length, schedule }
}

// The journal type of a consumable use.
const ConsumableJournal = 26

const storeNameOf = (storeId: unknown): string => ['', 'Main Store', 'Front Shop', 'Warehouse'][Number(storeId)] ?? ''

// The journal of an expense or of a consumable use, as the service shows it.
function journalOf(data: ExpenseData, journalId: number) {
  const expense = data.expenses.find((entry) => entry.journalId === journalId)
  const use = data.consumableUses.find((entry) => entry.journalId === journalId)
  const body = expense?.body ?? use?.body
  if (body === undefined) return null
  const text = (value: unknown): string => (typeof value === 'string' ? value : '')
  const items = Array.isArray(body.items) ? (body.items as Record<string, unknown>[]) : []
  const account = (id: unknown): string => [...Accounts.accounts, ...Accounts.assetAccounts, ...Accounts.paymentAccounts].find((entry) => entry.id === id)?.description ?? ''
  return {
    journalId,
    typeId: use ? ConsumableJournal : [1, 3].includes(Number(body.expenseType)) ? 23 : 0,
    receiptNo: text(body.receiptNo),
    remarks: text(body.remarks),
    date: text(body.date),
    transactorId: body.transactorId ?? null,
    transactor: Vendors.find((vendor) => vendor.id === body.transactorId)?.name ?? '',
    staff: enteredBy(expense ?? use),
    outlet: text(body.outletName),
    store: use ? storeNameOf(body.storeId) : '',
    approved: expense?.approved ?? true,
    enteredBy: enteredBy(expense ?? use),
    enteredOn: text(body.date),
    paymentMode: use ? null : Number(body.paymentMode ?? 0),
    paymentAccountId: body.paymentAccountId ?? null,
    paymentAccount: account(body.paymentAccountId),
    expenseAccount: account(body.expenseAccountId),
    amortizationAccount: account(body.amortizationAccountId),
    lines: items.map((item, index) => lineOf(data, item, index)),
  }
}

const Vendors = [{ id: 19, name: 'Bayo Stores' }, { id: 20, name: '=HYPERLINK("http://x")' }]
const Staff = [{ id: 7, name: 'Ada Okafor' }]

const enteredBy = (entry: { enteredBy?: string } | undefined): string => entry?.enteredBy ?? Staff[0].name

// Who a voucher the call enters names.
const enteringUser = (data: ExpenseData, authorization: string): string => madeBy(authorization, data.userNames, Staff[0].name)

const amountOf = (body: Record<string, unknown>): number =>
  (Array.isArray(body.items) ? (body.items as Record<string, unknown>[]) : []).reduce((sum, item) => sum + Number(item.cost) * Number(item.quantity), 0)

const TypeNames: Record<number, string> = { 0: 'Expense', 1: 'Prepaid Expense', 2: 'Recurring Expense', 3: 'Prepaid Expense' }

function voucher(data: ExpenseData, expense: FakeExpense) {
  const body = expense.body
  const firstItem = Array.isArray(body.items) ? (body.items as Record<string, unknown>[]).at(0) : undefined
  const text = (value: unknown): string => (typeof value === 'string' ? value : '')
  const schedule = data.schedules.find((entry) => entry.id === body.scheduleId)
  return {
    journalId: expense.journalId,
    date: typeof body.date === 'string' ? body.date.slice(0, 10) : '',
    receiptNo: text(body.receiptNo),
    type: TypeNames[Number(body.expenseType)] ?? 'Expense',
    typeId: Number(body.expenseType) === 1 ? 23 : 0,
    remarks: text(body.remarks),
    transactor: Vendors.find((vendor) => vendor.id === body.transactorId)?.name ?? '',
    staff: enteredBy(expense),
    outlet: text(body.outletName),
    store: '',
    // A consumable item books its cost to the category it names as its expense account.
    category: data.categories.find((category) => category.itemId === (firstItem?.itemId ?? firstItem?.expenseAccountId))?.description ?? '',
    amount: amountOf(body),
    approved: expense.approved,
    isPendingApproval: !expense.approved,
    approvalSessionId: expense.sessionId,
    payload: JSON.stringify({ date: body.date, remarks: body.remarks, items: body.items }),
    isScheduled: schedule !== undefined,
    scheduledTaskId: schedule?.id ?? null,
    scheduleStatus: schedule?.status ?? null,
    enteredBy: enteredBy(expense),
    enteredOn: body.date,
  }
}

// A consumable use is listed as its own kind of voucher, posted at once from its store.
const consumableVoucher = (data: ExpenseData, use: ExpenseData['consumableUses'][number]) => ({
  ...voucher(data, { journalId: use.journalId, body: use.body, approved: true, sessionId: '', enteredBy: use.enteredBy }),
  type: 'Consumable Expense',
  typeId: ConsumableJournal,
  store: storeNameOf(use.body.storeId),
})

// The vouchers dated within the asked period: expenses and consumable uses.
const inPeriod = (data: ExpenseData, query: URLSearchParams) => {
  const from = (query.get('from') ?? '').slice(0, 10)
  const to = (query.get('to') ?? '9999').slice(0, 10)
  const vouchers = [...data.expenses.map((expense) => voucher(data, expense)), ...data.consumableUses.map((use) => consumableVoucher(data, use))]
  return vouchers.filter((row) => row.date >= from && row.date <= to)
}

const Accounts = {
  accounts: [{ id: 60, description: 'Fuel and power' }, { id: 61, description: 'Rent expense' }],
  assetAccounts: [{ id: 30, description: 'Prepaid rent' }],
  paymentAccounts: catalogueMoneyAccounts(),
}

export const expenseRoutes: FakeRoute<ExpenseData>[] = [
  { method: 'GET', path: '/expenses/accounts', answer: () => envelope(Accounts.accounts) },
  { method: 'GET', path: '/expenses/asset-accounts', answer: () => envelope(Accounts.assetAccounts) },
  { method: 'GET', path: '/expenses/payment-accounts', answer: () => envelope(Accounts.paymentAccounts) },
  { method: 'GET', path: '/reports/filter-options/transactors', answer: () => envelope(Vendors) },
  { method: 'GET', path: '/reports/filter-options/staff', answer: () => envelope(Staff) },
  { method: 'GET', path: '/expenses/categories', answer: (data) => envelope(data.categories) },
  {
    method: 'POST',
    path: '/expenses/categories',
    answer: (data, { body }) => {
      const itemId = Math.max(0, ...data.categories.map((category) => category.itemId)) + 1
      data.categories.push({ itemId, description: String(body.description), typeId: Number(body.typeId), totalAmount: 0, averageCost: 0 })
      return envelope(itemId)
    },
  },
  {
    method: 'GET',
    path: '/expenses/categories/:id/products',
    // Each product linked to the category once, with the first stock it is held in.
    answer: (data, { params }) => {
      const linked = data.consumables.filter((entry) => String(entry.expenseCategoryId) === params.id)
      return envelope(linked.filter((entry, index) => linked.findIndex((other) => other.productId === entry.productId) === index).map((entry) => held(data, entry)))
    },
  },
  {
    method: 'PUT',
    path: '/expenses/categories/:id',
    answer: (data, { params, body }) => {
      const category = data.categories.find((entry) => String(entry.itemId) === params.id)
      if (!category) return problem(404, 'Category not found.')
      Object.assign(category, { description: String(body.description), typeId: Number(body.typeId) })
      return envelope(category.itemId)
    },
  },
  {
    method: 'POST',
    path: '/expenses',
    answer: (data, { body, header }) => {
      const journalId = nextJournalId(data)
      const held = amountOf(body) > data.approvalLimit
      const sessionId = held ? `expense-approval-${String(journalId)}` : ''
      data.expenses.push({ journalId, body, approved: !held, sessionId, enteredBy: enteringUser(data, header('authorization')) })
      return envelope({ journalId, isPendingApproval: held, approvalSessionId: sessionId })
    },
  },
  {
    method: 'POST',
    path: '/expenses/pending/:sessionId/commit',
    answer: (data, { params }) => {
      const expense = data.expenses.find((entry) => entry.sessionId === params.sessionId)
      if (!expense || expense.approved) return problem(404, 'No pending expense for this approval.')
      expense.approved = true
      data.commits.push(params.sessionId)
      return envelope({ journalId: expense.journalId })
    },
  },
  {
    method: 'GET',
    path: '/expenses/report-page',
    answer: (data, { query }) => {
      const groupBy = query.get('groupBy') ?? 'outlet'
      const vouchers = inPeriod(data, query)
      const nameOf = (row: ReturnType<typeof voucher>): string => (
        groupBy === 'category' ? row.category : groupBy === 'vendor' ? row.transactor : groupBy === 'staff' ? row.staff : groupBy === 'type' ? row.type : row.outlet)
      const groups = [...new Set(vouchers.map(nameOf))]
      return envelope({
        userStoreId: data.userStoreId,
        rows: groups.map((name) => {
          const members = vouchers.filter((row) => nameOf(row) === name)
          const category = data.categories.find((entry) => entry.description === name)
          return { outletId: groupBy === 'outlet' ? 1 : null, categoryId: category?.itemId ?? null, storeId: null, description: name, transactionCount: members.length, scheduledCount: members.filter((row) => row.isScheduled).length, totalAmount: members.reduce((sum, row) => sum + row.amount, 0) }
        }),
      })
    },
  },
  { method: 'GET', path: '/expenses/report-details', answer: (data, { query }) => envelope(inPeriod(data, query)) },
  {
    method: 'GET',
    path: '/expenses/products/search',
    answer: (data, { query }) => {
      const wanted = (query.get('q') ?? '').toLowerCase()
      const storeId = Number(query.get('storeId'))
      return envelope(data.consumables.filter((entry) => entry.storeId === storeId && entry.productName.toLowerCase().includes(wanted)).map((entry) => held(data, entry)))
    },
  },
  {
    method: 'POST',
    path: '/expenses/consumable',
    answer: (data, { body, header }) => {
      const items = Array.isArray(body.items) ? (body.items as Record<string, unknown>[]) : []
      const used = items.map((item) => ({ item, stock: data.consumables.find((entry) => entry.stockId === item.stockId && entry.storeId === body.storeId) }))
      if (used.some(({ item, stock }) => stock === undefined || held(data, stock).quantity < Number(item.quantity))) return problem(409, 'Not enough stock at this store.')
      const by = enteringUser(data, header('authorization'))
      for (const { item, stock } of used) if (stock) moveStock(data.stock, stock.productId, stock.storeId, -Number(item.quantity), 'use', by)
      const journalId = nextJournalId(data)
      data.consumableUses.push({ journalId, body, enteredBy: by })
      return envelope({ journalId })
    },
  },
  { method: 'GET', path: '/expenses/recurring', answer: (data) => envelope(data.schedules) },
  { method: 'GET', path: '/expenses/recurring/:id/logs', answer: (data, { params }) => envelope(data.scheduleLogs.filter((log) => String(log.scheduleId) === params.id)) },
  {
    method: 'PATCH',
    path: '/expenses/recurring/:id/status',
    answer: (data, { params, body }) => {
      const schedule = data.schedules.find((entry) => String(entry.id) === params.id)
      if (!schedule) return problem(404, 'Schedule not found.')
      if (schedule.status === 2) return problem(409, 'A stopped schedule cannot change.')
      schedule.status = Number(body.status)
      data.statusChanges.push({ scheduleId: schedule.id, status: schedule.status, resumeFromMissed: body.resumeFromMissed })
      return envelope({ id: schedule.id, status: schedule.status })
    },
  },
  {
    method: 'POST',
    path: '/expenses/recurring/logs/:id/post',
    answer: (data, { params, body, header }) => {
      const log = data.scheduleLogs.find((entry) => String(entry.id) === params.id)
      if (!log || log.status !== 2) return problem(409, 'This run is not pending.')
      const journalId = nextJournalId(data)
      data.expenses.push({ journalId, approved: true, sessionId: '', enteredBy: enteringUser(data, header('authorization')), body: { ...body, expenseType: 2, scheduleId: log.scheduleId, outletName: 'Main Outlet' } })
      Object.assign(log, { status: 0, journalId, receiptNo: typeof body.receiptNo === 'string' ? body.receiptNo : '' })
      return envelope({ journalId })
    },
  },
  {
    method: 'PUT',
    path: '/expenses/:id',
    answer: (data, { params, body }) => {
      const expense = data.expenses.find((entry) => String(entry.journalId) === params.id)
      if (!expense) return problem(404, 'Expense not found.')
      const items = Array.isArray(body.items) ? (body.items as Record<string, unknown>[]) : []
      const stored = Array.isArray(expense.body.items) ? expense.body.items.length : 0
      let added = stored
      const numbered = items.map((item) => (Number(item.expenseId) > 0 ? item : { ...item, expenseId: (added += 1) }))
      expense.body = { ...expense.body, date: body.date, transactorId: body.transactorId, remarks: body.remarks, items: numbered }
      return envelope({ journalId: expense.journalId })
    },
  },
  {
    method: 'GET',
    path: '/expenses/prepaid/:id',
    answer: (data, { params }) => {
      const expense = data.expenses.find((entry) => String(entry.journalId) === params.id && [1, 3].includes(Number(entry.body.expenseType)))
      return expense ? envelope(planOf(expense.body)) : problem(404, 'No prepaid expense with this journal.')
    },
  },
  {
    method: 'GET',
    path: '/expenses/journal/:id',
    answer: (data, { params }) => {
      const journal = journalOf(data, Number(params.id))
      return journal === null ? problem(404, 'Expense not found.') : envelope(journal)
    },
  },
]
