import { z } from 'zod'
import { endpoint } from '../../platform/api/endpoint.ts'
import { Acknowledged } from '../../platform/api/acknowledged.ts'
import { record } from '../../platform/api/memberNames.ts'
import { queryOf, type QueryValues } from '../../shared/expenses/expenseQuery.ts'
import { Flag, listOf, Num, OptionalNum, pageOf, Text } from '../../shared/expenses/expenseReaders.ts'
import { getExpenseDetails } from '../../shared/expenses/expenseVouchers.ts'

export type { DetailsQuery, ExpenseVoucher } from '../../shared/expenses/expenseVouchers.ts'

const Account = record({ id: Num, description: Text, name: Text, accountName: Text }).transform((account) => ({
  id: account.id,
  name: account.description || account.name || account.accountName || `Account ${String(account.id)}`,
}))
export type ExpenseAccount = z.output<typeof Account>

const Category = record({ itemId: Num, description: Text, typeId: OptionalNum, totalAmount: Num, averageCost: Num })
export type ExpenseCategory = z.output<typeof Category>

const SummaryRow = record({ storeId: OptionalNum, outletId: OptionalNum, categoryId: OptionalNum, description: Text, transactionCount: Num, scheduledCount: Num, totalAmount: Num })
export type ExpenseSummaryRow = z.output<typeof SummaryRow>
const SummaryPage = z.preprocess(pageOf, record({ rows: listOf(SummaryRow), userStoreId: Num }))
export type ExpenseSummaryPage = z.output<typeof SummaryPage>

const Option = record({ id: Num, name: Text, description: Text, fullName: Text }).transform((option) => ({
  id: option.id,
  name: option.name || option.description || option.fullName,
}))
export type FilterOption = z.output<typeof Option>

const Created = record({ journalId: Num, isPendingApproval: Flag, approvalSessionId: Text }).catch({ journalId: 0, isPendingApproval: false, approvalSessionId: '' })
export type CreatedExpense = z.output<typeof Created>

const Answer = z.unknown()

// A product found for consumable use, with its stock at the store asked.
const Product = record({ stockId: OptionalNum, productId: Num, id: Num, productName: Text, name: Text, description: Text, quantity: OptionalNum, quantityOnHand: OptionalNum, stock: OptionalNum, cost: OptionalNum, costPrice: OptionalNum, expenseCategoryId: OptionalNum, categoryId: OptionalNum }).transform((product) => ({
  stockId: product.stockId,
  productId: product.productId || product.id,
  name: product.productName || product.name || product.description,
  available: product.quantity ?? product.quantityOnHand ?? product.stock ?? 0,
  cost: product.cost ?? product.costPrice ?? 0,
  categoryId: product.expenseCategoryId ?? product.categoryId,
}))
export type ConsumableProduct = z.output<typeof Product>

const Recorded = record({ journalId: Num }).catch({ journalId: 0 })

const JournalLine = record({ expenseId: Num, itemId: Num, description: Text, productName: Text, cost: Num, quantity: Num, amount: Num, stockId: OptionalNum })
export type ExpenseJournalLine = z.output<typeof JournalLine>
const Journal = record({
  journalId: Num,
  typeId: Num,
  receiptNo: Text,
  remarks: Text,
  date: Text,
  transactorId: OptionalNum,
  transactor: Text,
  staff: Text,
  outlet: Text,
  store: Text,
  approved: Flag,
  enteredBy: Text,
  enteredOn: Text,
  paymentMode: OptionalNum,
  paymentAccountId: OptionalNum,
  paymentAccount: Text,
  expenseAccount: Text,
  amortizationAccount: Text,
  lines: listOf(JournalLine),
})
export type ExpenseJournal = z.output<typeof Journal>

const PlanDay = record({ date: Text, amount: Num, posted: Flag })
const Plan = record({ totalAmount: Num, amortizedAmount: Num, totalCount: Num, completedCount: Num, schedule: listOf(PlanDay) })
export type AmortizationPlan = z.output<typeof Plan>

const Schedule = record({ id: Num, status: Num, frequencyLabel: Text, transactor: Text, createdBy: Text, enteredBy: Text, totalAmount: Num, nextRunDate: Text, scheduleName: Text, name: Text })
export type RecurringSchedule = z.output<typeof Schedule>

const Log = record({ id: Num, status: Num, journalId: OptionalNum, receiptNo: Text, typeId: Num, runDate: Text, date: Text, amount: Num, totalAmount: Num, payload: Answer }).transform((log) => ({
  id: log.id,
  status: log.status,
  journalId: log.journalId,
  receiptNo: log.receiptNo,
  typeId: log.typeId,
  runDate: log.runDate || log.date,
  amount: log.amount || log.totalAmount,
  payload: log.payload,
}))
export type ScheduleLog = z.output<typeof Log>

export interface ExpenseLine {
  expenseId: number
  itemId: number
  cost: number
  quantity: number
  stockId: number | null
}

export interface CategoryBody {
  description: string
  typeId: number
}

export type SummaryQuery = QueryValues & { from: string; to: string; groupBy: string }

const id = (value: number): string => encodeURIComponent(String(value))

const getAccounts = endpoint({ method: 'GET', path: '/expenses/accounts', reply: listOf(Account), label: 'Get Expense Accounts' })
const getAssetAccounts = endpoint({ method: 'GET', path: '/expenses/asset-accounts', reply: listOf(Account), label: 'Get Asset Accounts' })
const getPaymentAccounts = endpoint({ method: 'GET', path: '/expenses/payment-accounts', reply: listOf(Account), label: 'Get Payment Accounts' })
const getCategories = endpoint({ method: 'GET', path: '/expenses/categories', reply: listOf(Category), label: 'Get Expense Categories' })
const createCategory = endpoint({ method: 'POST', safety: 'plain', path: '/expenses/categories', reply: Acknowledged, label: 'Create Expense Category' })
const updateCategory = endpoint({ method: 'PUT', safety: 'plain', path: (itemId: number) => `/expenses/categories/${id(itemId)}`, reply: Acknowledged, label: 'Update Expense Category' })
const createExpense = endpoint({ method: 'POST', safety: { readBack: 'Get Expense Details' }, path: '/expenses', reply: Created, label: 'Create Expense' })
const summaryPage = endpoint({ method: 'GET', path: (query: string) => `/expenses/report-page${query}`, reply: SummaryPage, label: 'Get Expense Summary Page' })
// The products linked to a category, each with the stock it is drawn from.
const categoryProducts = endpoint({ method: 'GET', path: (itemId: number) => `/expenses/categories/${id(itemId)}/products`, reply: listOf(Product), label: 'Get Category Products' })
const searchProducts = endpoint({ method: 'GET', path: (query: string) => `/expenses/products/search${query}`, reply: listOf(Product), label: 'Search Products' })
const createConsumable = endpoint({ method: 'POST', safety: { readBack: 'Get Expense Details' }, path: '/expenses/consumable', reply: Recorded, label: 'Create Consumable Expense' })
const updateExpense = endpoint({ method: 'PUT', safety: { readBack: 'Get Expense Details' }, path: (journalId: number) => `/expenses/${id(journalId)}`, reply: Acknowledged, label: 'Update Expense' })
const journalDetail = endpoint({ method: 'GET', path: (journalId: number) => `/expenses/journal/${id(journalId)}`, reply: Journal, label: 'Get Expense Journal Detail' })
const prepaidDetail = endpoint({ method: 'GET', path: (journalId: number) => `/expenses/prepaid/${id(journalId)}`, reply: Plan, label: 'Get Prepaid Expense Detail' })
const schedules = endpoint({ method: 'GET', path: '/expenses/recurring', reply: listOf(Schedule), label: 'Get Recurring Schedules' })
const setScheduleStatus = endpoint({ method: 'PATCH', safety: 'plain', path: (scheduleId: number) => `/expenses/recurring/${id(scheduleId)}/status`, reply: Acknowledged, label: 'Set Schedule Status' })
const scheduleLogs = endpoint({ method: 'GET', path: (scheduleId: number) => `/expenses/recurring/${id(scheduleId)}/logs`, reply: listOf(Log), label: 'Get Schedule Logs' })
const postScheduleLog = endpoint({ method: 'POST', safety: { readBack: 'Get Schedule Logs' }, path: (logId: number) => `/expenses/recurring/logs/${id(logId)}/post`, reply: Acknowledged, label: 'Post Schedule Log' })
const filterOptions = endpoint({ method: 'GET', path: (kind: string) => `/reports/filter-options/${kind}`, reply: listOf(Option), label: 'Get Filter Options' })

// The writes as their endpoints declare them, for `useWrite`.
export const ExpenseWrites = { createExpense, createConsumable, updateExpense, setScheduleStatus, postScheduleLog } as const

// The business service's expenses, their categories and the lists they draw on.
export const ExpenseService = {
  getAccounts: (signal?: AbortSignal) => getAccounts({ signal }),
  getAssetAccounts: (signal?: AbortSignal) => getAssetAccounts({ signal }),
  getPaymentAccounts: (signal?: AbortSignal) => getPaymentAccounts({ signal }),
  getCategories: (signal?: AbortSignal) => getCategories({ signal }),
  createCategory: (body: CategoryBody) => createCategory({ body }),
  updateCategory: (itemId: number, body: CategoryBody) => updateCategory({ params: itemId, body }),
  getCategoryProducts: (itemId: number, signal?: AbortSignal) => categoryProducts({ params: itemId, signal }),
  createExpense: (body: object, signal: AbortSignal) => createExpense({ body, signal }),
  getExpenseSummaryPage: (query: SummaryQuery, signal?: AbortSignal) => summaryPage({ params: queryOf(query), signal }),
  getExpenseDetails,
  searchProducts: (q: string, storeId: number, signal?: AbortSignal) => searchProducts({ params: queryOf({ q, storeId }), signal }),
  createConsumableExpense: (body: object, signal: AbortSignal) => createConsumable({ body, signal }),
  updateExpense: (journalId: number, body: object, signal: AbortSignal) => updateExpense({ params: journalId, body, signal }),
  getJournalDetail: (journalId: number, signal?: AbortSignal) => journalDetail({ params: journalId, signal }),
  getPrepaidExpenseDetail: (journalId: number, signal?: AbortSignal) => prepaidDetail({ params: journalId, signal }),
  getRecurringSchedules: (signal?: AbortSignal) => schedules({ signal }),
  setScheduleStatus: (scheduleId: number, body: { status: number; resumeFromMissed: boolean }, signal: AbortSignal) => setScheduleStatus({ params: scheduleId, body, signal }),
  getScheduleLogs: (scheduleId: number, signal?: AbortSignal) => scheduleLogs({ params: scheduleId, signal }),
  postScheduleLog: (logId: number, body: object, signal: AbortSignal) => postScheduleLog({ params: logId, body, signal }),
  // The reports service's filter lists: outlets, vendors (as transactors), staff.
  filterOptions: (kind: 'outlets' | 'transactors' | 'staff', signal?: AbortSignal) => filterOptions({ params: kind, signal }),
}
