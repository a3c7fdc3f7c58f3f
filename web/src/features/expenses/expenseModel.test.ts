import { describe, expect, it } from 'vitest'
import { csvText } from '../../platform/export/csv.ts'
import { draftRefusal, expenseBody, generatedReceiptNo, newDraft, type ExpenseDraft, type LinkedProducts } from './expenseForm.ts'
import type { ConsumableProduct } from './expenseService.ts'
import type { ExpenseVoucher } from './expenseService.ts'
import { heldExpenseOf } from './heldPayload.ts'
import { detailsCsvRows, NoDetailFilters, shownVouchers, statusBadge, typeLabel } from './voucherModel.ts'

const draft = (changes: Partial<ExpenseDraft> = {}): ExpenseDraft => ({
  ...newDraft('general', '2025-01-10', '1'),
  expenseAccountId: '60',
  lines: [{ key: 1, itemId: '1', cost: '2500', quantity: '2' }],
  ...changes,
})

describe('a new expense', () => {
  it.each<[string, Partial<ExpenseDraft>, boolean, string | null]>([
    ['a complete cash expense (no payment account needed)', {}, true, null],
    ['only a line of cost 0', { lines: [{ key: 1, itemId: '1', cost: '0', quantity: '2' }] }, true, 'Add at least one valid expense line.'],
    ['only a line of quantity 0', { lines: [{ key: 1, itemId: '1', cost: '5', quantity: '0' }] }, true, 'Add at least one valid expense line.'],
    ['a quantity of 2.5', { lines: [{ key: 1, itemId: '1', cost: '5', quantity: '2.5' }] }, true, 'Quantities must be whole numbers.'],
    ['a quantity of 2.5 on a line that does not count (cost 0)', { lines: [{ key: 1, itemId: '1', cost: '5', quantity: '2' }, { key: 2, itemId: '1', cost: '0', quantity: '2.5' }] }, true, null],
    ['no expense account', { expenseAccountId: '' }, true, 'Select an expense account.'],
    ['a prepaid one without amortization account', { kind: 'prepaid', paymentAccountId: '21' }, true, 'Select an amortization expense account.'],
    ['credit without a vendor', { paymentMode: 3 }, true, 'Select a vendor (Paid To) for credit expenses.'],
    ['credit with a vendor', { paymentMode: 3, transactorId: '19' }, true, null],
    ['a bank transfer without a payment account', { paymentMode: 4 }, true, 'Select a payment account.'],
    ['a prepaid one paid in cash without a payment account', { kind: 'prepaid', amortizationAccountId: '61' }, true, 'Select a payment account.'],
    ['no outlet where the user has outlets', { outletId: '' }, true, 'Select an outlet.'],
    ['no outlet where the user has none', { outletId: '' }, false, null],
  ])('%s', (_, changes, hasOutlets, refusal) => {
    expect(draftRefusal(draft(changes), hasOutlets)).toBe(refusal)
  })

  const bleach: ConsumableProduct = { stockId: 801, productId: 41, name: 'Bleach 5L', available: 12, cost: 3500, categoryId: 5 }
  // Category 5 has a consumable product, category 7 one that names no stock, category 1 none.
  const linked: LinkedProducts = new Map([[5, [bleach]], [7, [{ ...bleach, stockId: null }]], [1, []]])
  it.each<[string, Partial<ExpenseDraft>, string | null]>([
    ['a line of a category with linked products but no product', { lines: [{ key: 1, itemId: '5', cost: '3500', quantity: '1' }] }, 'Select a product for consumable items.'],
    ['the same line with its product', { lines: [{ key: 1, itemId: '5', cost: '3500', quantity: '1', stockId: 801 }] }, null],
    ['a line of a category without linked products', {}, null],
    ['a line of a category whose products name no stock', { lines: [{ key: 1, itemId: '7', cost: '3500', quantity: '1' }] }, null],
    ['a line that does not count (cost 0) beside a valid one', { lines: [{ key: 1, itemId: '1', cost: '2500', quantity: '2' }, { key: 2, itemId: '5', cost: '0', quantity: '1' }] }, null],
    ['no outlet as well: the outlet is asked first', { outletId: '', lines: [{ key: 1, itemId: '5', cost: '3500', quantity: '1' }] }, 'Select an outlet.'],
  ])('consumable items: %s', (_, changes, refusal) => {
    expect(draftRefusal(draft(changes), true, linked)).toBe(refusal)
  })

  it('without linked products no line asks for a product', () => {
    expect(draftRefusal(draft({ lines: [{ key: 1, itemId: '5', cost: '3500', quantity: '1' }] }), true)).toBeNull()
  })

  it('sends the valid lines and the day at midnight, ignoring empty ones', () => {
    const body = expenseBody(draft({ lines: [{ key: 1, itemId: '1', cost: '2500', quantity: '2' }, { key: 2, itemId: '2', cost: '0', quantity: '1' }], receiptNo: ' ' }), 'Harbour', new Date(2025, 0, 10))
    expect(body).toEqual(expect.objectContaining({ expenseType: 0, date: '2025-01-10T00:00:00', receiptNo: null, outletId: 1, outletName: 'Harbour', transactorId: null, items: [{ expenseId: 0, itemId: 1, cost: 2500, quantity: 2, stockId: null }] }))
  })

  it('puts a recurring general expense on its first upcoming due date', () => {
    const body = expenseBody(draft({ recurring: true, remarks: 'Rent', frequency: 2, dueRule: 'last' }), '', new Date(2025, 0, 10))
    expect(body).toEqual(expect.objectContaining({ expenseType: 2, scheduleName: 'Rent', frequency: 2, startDate: '2025-01-31T00:00:00', endDate: null }))
  })

  it('sends a prepaid expense with its coverage, repeated from its coverage start', () => {
    const body = expenseBody(draft({ kind: 'prepaid', recurring: true, scheduleName: 'Shop rent', periods: '3', coverageFrequency: 2, startDate: '2025-02-01', amortizationAccountId: '61', endDate: '2026-01-31' }), '', new Date(2025, 0, 10))
    expect(body).toEqual(expect.objectContaining({ expenseType: 3, periods: 3, frequency: 2, startDate: '2025-02-01T00:00:00', amortizationAccountId: 61, scheduleName: 'Shop rent', endDate: '2026-01-31T00:00:00' }))
  })

  it('generates a receipt number from the date', () => {
    expect(generatedReceiptNo('2025-01-10', () => 0)).toBe('EXP-20250110-1000')
    expect(generatedReceiptNo('2025-01-10', () => 0.99999)).toBe('EXP-20250110-9999')
  })
})

const voucher = (changes: Partial<ExpenseVoucher>): ExpenseVoucher => ({
  journalId: 1, date: '2025-01-10', receiptNo: 'R1', type: 'Expense', typeId: 0, remarks: '', transactor: 'Bayo Stores', staff: 'Ada', outlet: 'Harbour', store: '', category: 'Diesel', amount: 100,
  approved: true, isPendingApproval: false, approvalSessionId: '', payload: '', isScheduled: false, scheduledTaskId: null, scheduleStatus: null, enteredBy: 'ada', enteredOn: '',
  ...changes,
})

describe('expense vouchers', () => {
  it.each([
    ['Expense', 'General'], ['Prepaid Expenses', 'Prepaid'], ['Recurring Expense', 'Schedule'], ['Consumable Expense', 'Consumable'],
    ['Office PREPAID rent', 'Prepaid'], ['Something else', 'Something else'],
  ])('names the type %s as %s', (type, label) => {
    expect(typeLabel(type)).toBe(label)
  })

  it.each<[Partial<ExpenseVoucher>, string]>([
    [{ isScheduled: true, scheduleStatus: 0 }, 'RUNNING'], [{ isScheduled: true, scheduleStatus: 1 }, 'SUSPENDED'], [{ isScheduled: true, scheduleStatus: 2 }, 'STOPPED'],
    [{}, 'APPROVED'], [{ approved: false, isPendingApproval: true }, 'PENDING'],
  ])('badges %o as %s', (changes, text) => {
    expect(statusBadge(voucher(changes)).text).toBe(text)
  })

  it('filters by type and, for authorisers only, by status', () => {
    const all = [voucher({ journalId: 1 }), voucher({ journalId: 2, isScheduled: true }), voucher({ journalId: 3, approved: false, isPendingApproval: true })]
    const ids = (shown: ExpenseVoucher[]) => shown.map((entry) => entry.journalId)
    expect(ids(shownVouchers(all, { ...NoDetailFilters, type: 'General' }, true))).toEqual([1])
    expect(ids(shownVouchers(all, { ...NoDetailFilters, type: 'Schedules' }, true))).toEqual([2])
    expect(ids(shownVouchers(all, { ...NoDetailFilters, status: 'Pending' }, true))).toEqual([2, 3])
    expect(ids(shownVouchers(all, { ...NoDetailFilters, status: 'Approved' }, true))).toEqual([1, 2])
    expect(ids(shownVouchers(all, { ...NoDetailFilters, status: 'Pending' }, false))).toEqual([1, 2, 3])
    expect(ids(shownVouchers(all, { ...NoDetailFilters, search: 'r1' }, false))).toEqual([1, 2, 3])
  })

  it('exports the details with a vendor name that cannot run as a formula', () => {
    expect(csvText(detailsCsvRows([voucher({ transactor: '=HYPERLINK("x")', amount: -5 })]))).toBe(
      '"Date","Receipt","Type","Vendor","Staff","Outlet","Amount","Status","Remarks"\n"2025-01-10","R1","General","\'=HYPERLINK(""x"")","Ada","Harbour","-5","Approved",""',
    )
  })
})

describe('a held expense request', () => {
  it('totals cost × quantity, a missing quantity counting once', () => {
    expect(heldExpenseOf('{"date":"2025-01-10","remarks":"Tyres","items":[{"itemId":1,"cost":500,"quantity":2},{"itemId":2,"cost":300}]}')).toEqual({
      date: '2025-01-10', remarks: 'Tyres', items: [{ itemId: 1, cost: 500, quantity: 2 }, { itemId: 2, cost: 300, quantity: 1 }], total: 1300,
    })
  })

  it.each(['not json', '', '[1,2]', '"text"'])('cannot read %j', (payload) => {
    expect(heldExpenseOf(payload)).toBeNull()
  })
})
