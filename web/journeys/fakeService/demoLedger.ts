import { paidRefunds } from '../../src/features/sales/refunds/fakeRoutes.ts'
import { inPeriod, sumOf, type FakeRow } from '../../src/features/reports/fakeReportSums.ts'
import { paymentName, PaymentType, type TillSale } from '../../src/test/tillSales.ts'
import { purchaseRows, vouchers, type DemoRecords } from './demoRecords.ts'
import type { DemoStore } from './demoStock.ts'

// The demonstration business's books: every record that moved money, entered
// twice (a debit and a credit of one amount), from which its ledgers and
// statements are summed. A sale is its payments against sales, and the cost
// of what it sold against stock; a refund paid is sales returns against what
// paid it; an expense is its type against cash; a purchase is stock against
// what the supplier is owed, and what was paid of it against cash; a paid
// payroll is salaries against the bank.

interface Entry extends FakeRow {
  date: string
  reference: string
  description: string
  account: string
  group: string
  party: string
  outlet: string
  debit: number
  credit: number
}

const Cash = { account: 'Cash', group: 'Assets' }
const Bank = { account: 'Bank', group: 'Assets' }
const Stock = { account: 'Stock', group: 'Assets' }
const Receivable = { account: 'Accounts receivable', group: 'Assets' }
const Payable = { account: 'Accounts payable', group: 'Liabilities' }
const Sales = { account: 'Sales', group: 'Income' }
const Returns = { account: 'Sales returns', group: 'Income' }
const CostOfSales = { account: 'Cost of sales', group: 'Cost of sales' }
const Salaries = { account: 'Salaries', group: 'Expenses' }

const PaidInto: Readonly<Record<number, { account: string; group: string }>> = { [PaymentType.cash]: Cash, [PaymentType.credit]: Receivable }

type Side = { account: string; group: string }
type Posting = Pick<Entry, 'date' | 'reference' | 'description' | 'party' | 'outlet'>

const text = (value: unknown): string => (typeof value === 'string' ? value : typeof value === 'number' ? String(value) : '')

const cents = (amount: number): number => Math.round(amount * 100) / 100

// One amount, debited to one account and credited to another.
function pair(posting: Posting, debit: Side, credit: Side, amount: number): Entry[] {
  if (amount === 0) return []
  const value = cents(amount)
  return [
    { ...posting, ...debit, debit: value, credit: 0 },
    { ...posting, ...credit, debit: 0, credit: value },
  ]
}

function saleEntries(sale: TillSale): Entry[] {
  const posting = { date: sale.date, reference: sale.receiptNo, description: 'Sale', party: sale.customerName, outlet: sale.outletName ?? '' }
  const cost = sale.lines.reduce((sum, line) => sum + line.quantity * (line.unitCost ?? 0), 0)
  return [
    ...sale.payments.flatMap((payment) => pair({ ...posting, description: `Sale paid by ${paymentName(payment.type).toLowerCase()}` }, PaidInto[payment.type] ?? Bank, Sales, payment.amount)),
    ...pair({ ...posting, description: 'Cost of goods sold' }, CostOfSales, Stock, cost),
  ]
}

export function ledgerEntries(service: DemoRecords, stores: readonly DemoStore[]): Entry[] {
  const { screens } = service
  const refunds = paidRefunds(screens).flatMap((refund, index) =>
    pair({ date: `${refund.date}T00:00:00`, reference: `RF-${String(index + 1)}`, description: 'Refund paid', party: '', outlet: '' }, Returns, refund.cash ? Cash : Bank, refund.amount),
  )
  const expenses = vouchers(service).flatMap((voucher) =>
    pair({ date: text(voucher.date), reference: text(voucher.receiptNo), description: text(voucher.remarks), party: text(voucher.transactor), outlet: text(voucher.outlet) }, { account: text(voucher.type) || 'Expense', group: 'Expenses' }, Cash, Number(voucher.amount) || 0),
  )
  const purchases = purchaseRows(service, stores).invoices.flatMap((invoice) => {
    const posting = { date: String(invoice.date), reference: String(invoice.reference), description: 'Purchase', party: String(invoice.party), outlet: String(invoice.outlet) }
    return [...pair(posting, Stock, Payable, Number(invoice.amount)), ...pair({ ...posting, description: 'Purchase paid' }, Payable, Cash, Number(invoice.value))]
  })
  const payrolls = screens.payroll.runs
    .filter((run) => run.status === 2)
    .flatMap((run) => {
      const net = run.wages.flatMap((wage) => wage.items.filter((item) => item.ignored !== true)).reduce((sum, item) => sum + item.credit - item.debit, 0)
      return pair({ date: run.valueDate, reference: `PAY-${String(run.payrollId)}`, description: 'Payroll paid', party: '', outlet: '' }, Salaries, Bank, net)
    })
  const sales = service.reports.tillSales().flatMap(saleEntries)
  return [...sales, ...refunds, ...expenses, ...purchases, ...payrolls].sort((first, second) => first.date.localeCompare(second.date))
}

// The entries with a running balance (debit less credit) down the list.
function running(entries: readonly Entry[]): FakeRow[] {
  let balance = 0
  return entries.map((entry, index) => {
    balance = cents(balance + entry.debit - entry.credit)
    return { id: index + 1, ...entry, balance }
  })
}

// One row per account: its debits, its credits and its balance.
function byAccount(entries: readonly Entry[]): FakeRow[] {
  const accounts = [...new Set(entries.map((entry) => entry.account))]
  return accounts.map((account, index) => {
    const own = entries.filter((entry) => entry.account === account)
    const debit = sumOf(own, 'debit')
    const credit = sumOf(own, 'credit')
    return { id: index + 1, account, description: account, group: own[0].group, debit, credit, balance: cents(debit - credit) }
  })
}

// Each party's debits and credits on one account, with what is left.
function byParty(entries: readonly Entry[], account: string): FakeRow[] {
  const own = entries.filter((entry) => entry.account === account && entry.party !== '')
  return [...new Set(own.map((entry) => entry.party))].map((party, index) => {
    const rows = own.filter((entry) => entry.party === party)
    const debit = sumOf(rows, 'debit')
    const credit = sumOf(rows, 'credit')
    return { id: index + 1, party, description: account, date: rows.at(-1)?.date ?? '', debit, credit, balance: cents(debit - credit), amount: cents(Math.abs(debit - credit)) }
  })
}

const isCash = (entry: Entry): boolean => entry.account === Cash.account || entry.account === Bank.account

// A trial balance: each account's balance on its own side.
const trialBalance = (entries: readonly Entry[]): FakeRow[] =>
  byAccount(entries).map((row) => {
    const balance = Number(row.balance)
    return { ...row, debit: balance > 0 ? balance : 0, credit: balance < 0 ? -balance : 0 }
  })

// Sales, their cost and each expense, as the income statement sums them.
function incomeStatement(entries: readonly Entry[]): FakeRow[] {
  return byAccount(entries.filter((entry) => ['Income', 'Cost of sales', 'Expenses'].includes(entry.group))).map((row) => {
    if (row.account === Sales.account) return { ...row, sales: -Number(row.balance), debit: 0, credit: 0 }
    if (row.account === CostOfSales.account) return { ...row, cost: Number(row.balance), debit: 0, credit: 0 }
    return row
  })
}

// What the business holds and owes, and what it has earned so far.
function balanceSheet(entries: readonly Entry[]): FakeRow[] {
  const held = byAccount(entries.filter((entry) => entry.group === 'Assets' || entry.group === 'Liabilities'))
  const earned = -sumOf(trialBalance(entries.filter((entry) => !['Assets', 'Liabilities'].includes(entry.group))), 'balance')
  const retained = { id: held.length + 1, account: 'Retained earnings', description: 'Retained earnings', group: 'Equity', debit: earned < 0 ? -earned : 0, credit: earned > 0 ? earned : 0, balance: -earned }
  return [...held, ...(earned === 0 ? [] : [retained])]
}

// Each finance report's rows, from the entries of the period the call asks for.
export function financeReports(service: DemoRecords, stores: readonly DemoStore[]): Record<string, (query: URLSearchParams) => FakeRow[]> {
  const entries = (query: URLSearchParams) => ledgerEntries(service, stores).filter(inPeriod(query))
  const all = () => ledgerEntries(service, stores)
  return {
    'finance-transaction-ledger': (query) => running(entries(query)),
    'finance-general-ledger': (query) => running(entries(query)),
    'finance-cash-ledger': (query) => running(entries(query).filter(isCash)),
    'finance-cash-flow': (query) => running(entries(query).filter(isCash)),
    'finance-ledger-summary': (query) => byAccount(entries(query)),
    'finance-trial-balance': (query) => trialBalance(entries(query)),
    'finance-income-statement': (query) => incomeStatement(entries(query)),
    'finance-balance-sheet': (query) => balanceSheet(entries(query)),
    // What is owed ignores the period: all that is still open.
    'finance-receivables': () => byParty(all(), Receivable.account),
    'finance-payables': () => byParty(all(), Payable.account).map((row) => ({ ...row, balance: -Number(row.balance) })),
    'finance-receivable-payable-summary': () => [...byParty(all(), Receivable.account), ...byParty(all(), Payable.account)],
  }
}
