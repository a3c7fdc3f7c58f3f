import { beforeEach, describe, expect, it } from 'vitest'
import { data, demoRoutes, type Ask } from './demoRoutes.ts'

// The demonstration business's ledgers and statements are its records
// entered twice: a cash sale, an expense, a part-paid purchase and a paid
// payroll of the day, summed by the finance reports' own routes.

let ask: Ask
let soldCost: number
const today = '2026-12-17'
const period = `from=2026-12-01&to=${today}`

const rows = (kind: string, query = period) => (data(ask('GET', `/reports/finance/${kind}-page?${query}`)) as { items: Record<string, unknown>[] }).items
const account = (kind: string, name: string) => rows(kind).find((row) => row.account === name)

beforeEach(() => {
  const clock = Date.parse(`${today}T09:00:00`)
  const demo = demoRoutes(() => clock)
  ask = demo.ask
  // Two of product 1 sold for 500 in cash.
  ask('POST', '/sales', { uniqueReference: 'sale-1', storeId: 1, items: [{ itemId: 1, type: 0, quantity: 2, price: 250 }], payments: [{ type: 0, amount: 500 }] })
  soldCost = 2 * Number(demo.sales.book.tillSales()[0].lines[0].unitCost)
  ask('POST', '/expenses', { expenseType: 0, date: `${today}T00:00:00`, receiptNo: 'EXP-1', remarks: 'Generator diesel', outletId: 1, outletName: 'Demo Outlet', transactorId: 19, items: [{ itemId: 1, cost: 100, quantity: 1 }] })
  ask('POST', '/supplies', { uniqueReference: 'purchase-1', storeId: 1, supplierId: 1, supplierName: 'Acme Ltd', supplyDate: `${today}T10:00:00`, percentDiscount: 0, amountPaid: 500, items: [{ productId: 1, quantity: 10, unitCost: 70, lineTotal: null, transfers: [] }] })
  const payrollId = data(ask('POST', '/human-resources/payroll/runs/generate', { valueDate: `${today}T00:00:00` })) as number
  ask('POST', `/human-resources/payroll/runs/${String(payrollId)}/approve`, {})
  ask('POST', `/human-resources/payroll/runs/${String(payrollId)}/complete`, { payments: [] })
})

describe("the demonstration business's ledgers and statements", () => {
  it('balances: every debit has its credit, in the trial balance and the balance sheet', () => {
    const trial = rows('trial-balance')
    const total = (key: string) => trial.reduce((sum, row) => sum + Number(row[key]), 0)
    expect(total('debit')).toBeGreaterThan(0)
    expect(total('debit')).toBeCloseTo(total('credit'), 2)
    const sheet = rows('balance-sheet', `to=${today}`)
    expect(sheet.reduce((sum, row) => sum + Number(row.debit) - Number(row.credit), 0)).toBeCloseTo(0, 2)
  })

  it("holds the day's sale, its cost, the expense and the payroll in the income statement", () => {
    const statement = rows('income-statement')
    expect(statement.find((row) => row.description === 'Sales')).toMatchObject({ sales: 500 })
    expect(statement.find((row) => row.description === 'Cost of sales')).toMatchObject({ cost: soldCost })
    expect(statement.find((row) => row.description === 'Salaries')?.debit).toBeGreaterThan(0)
    expect(statement.some((row) => row.group === 'Expenses' && row.debit === 100)).toBe(true)
  })

  it('moves the cash by the sale, the expense and what was paid of the purchase, in the cash ledger', () => {
    const cash = rows('cash-ledger').filter((row) => row.account === 'Cash')
    expect(cash.map((row) => [row.reference, row.debit, row.credit])).toEqual([['EXP-1', 0, 100], ['R000001', 500, 0], ['PU-0100', 0, 500]])
    expect(account('ledger-summary', 'Cash')).toMatchObject({ debit: 500, credit: 600, balance: -100 })
  })

  it('owes the supplier what is left of the purchase, whatever the period', () => {
    expect(rows('payables', '')).toMatchObject([{ party: 'Acme Ltd', balance: 200 }])
  })

  it('holds nothing in a period before the day', () => {
    expect(rows('general-ledger', 'from=2026-11-01&to=2026-11-30')).toEqual([])
  })
})
