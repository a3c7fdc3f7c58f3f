import { describe, expect, it } from 'vitest'
import { canReview, estimatedValue, lineProblem, mostReturnable, newLine, refundAll, refundRows, storeReturns, type RefundLine, type RefundRow } from './refundLines.ts'
import { NothingRecorded, remember, returnsToSend } from './refundMemory.ts'

const row = (change: Partial<RefundRow> = {}): RefundRow => ({
  id: '101:1',
  productId: 101,
  code: 'MLK1',
  description: 'Milk 1L',
  storeId: 1,
  store: 'Main Store',
  stockId: 10101,
  unitCost: 900,
  availableQuantity: 10,
  allowFractions: true,
  totalQuantity: 10,
  purchasedQuantity: null,
  ...change,
})
const line = (change: Partial<RefundLine> = {}): RefundLine => ({ ...newLine(row(change)), returnQuantity: 1, ...change })

describe('the checks of a refund line', () => {
  it.each([
    ['nothing entered', line({ returnQuantity: 0 }), 'Enter a quantity greater than zero.'],
    ['a negative quantity', line({ returnQuantity: -1 }), 'Enter a quantity greater than zero.'],
    ['2.5 of a whole-unit product', line({ returnQuantity: 2.5, allowFractions: false }), 'This product requires a whole quantity.'],
    ['more than the store holds', line({ returnQuantity: 11 }), 'Only 10 is available at this store.'],
    ['more than the invoice bought', line({ returnQuantity: 7, purchasedQuantity: 6 }), 'Only 6 was purchased on this invoice.'],
    ['Other without remarks', line({ reason: 'Other', remarks: '  ' }), 'Explain the reason when Other is selected.'],
    ['Other explained', line({ reason: 'Other', remarks: 'Wrong brand' }), null],
    ['2.5 of a fractional product', line({ returnQuantity: 2.5 }), null],
  ])('%s', (_case, entry, problem) => {
    expect(lineProblem(entry)).toBe(problem)
  })

  it('allows review only with at least one line and no problem', () => {
    expect(canReview([])).toBe(false)
    expect(canReview([line(), line({ id: '102:1', returnQuantity: 0 })])).toBe(false)
    expect(canReview([line()])).toBe(true)
  })
})

describe('Refund All', () => {
  it.each([
    ['7.5 of a whole-unit product proposes 7', row({ availableQuantity: 7.5, allowFractions: false }), 7],
    ['a fractional product returns all it holds', row({ availableQuantity: 7.5 }), 7.5],
    ['no more than the invoice bought', row({ availableQuantity: 10, purchasedQuantity: 6 }), 6],
    ['nothing held is nothing', row({ availableQuantity: 0 }), 0],
  ])('%s', (_case, entry, most) => {
    expect(mostReturnable(entry)).toBe(most)
  })

  it('adds every row above 0 under the one reason', () => {
    const lines = refundAll([row(), row({ id: '102:2', productId: 102, storeId: 2, availableQuantity: 0.5, allowFractions: false })], 'Expired', 'Batch 7')
    expect(lines.map((entry) => [entry.id, entry.returnQuantity, entry.reason, entry.remarks])).toEqual([['101:1', 10, 'Expired', 'Batch 7']])
    expect(estimatedValue(lines)).toBe(9000)
  })
})

describe('the rows the service offers', () => {
  it('takes rows of one product and store together, totals each product, and keeps only what the invoice bought', () => {
    const rows = [
      { productId: 101, storeId: 1, store: 'Main Store', availableQuantity: 4, unitCost: 900, stockId: 1 },
      { productId: 101, storeId: 1, store: 'Main Store', availableQuantity: '2', unitCost: 900, stockId: 2 },
      { productId: 101, storeId: 2, store: 'Front Shop', availableQuantity: 3, unitCost: 900, stockId: 3, allowFractions: false },
    ]
    expect(refundRows(rows).map((entry) => [entry.id, entry.availableQuantity, entry.totalQuantity, entry.allowFractions])).toEqual([
      ['101:1', 6, 9, true],
      ['101:2', 3, 9, false],
    ])
    expect(refundRows(rows, new Map([['101:2', 2]])).map((entry) => [entry.id, entry.purchasedQuantity, entry.totalQuantity])).toEqual([['101:2', 2, 3]])
  })
})

describe('the returns of a refund', () => {
  const context = { supplierId: 1, supplierName: 'Acme Ltd', posId: 11, date: '2026-12-16T10:00:00.000Z' }
  const lines = [line({ returnQuantity: 2 }), line({ id: '102:2', productId: 102, storeId: 2, store: 'Front Shop', unitCost: 400, returnQuantity: 3, reason: 'Other', remarks: ' Torn ' }), line({ id: '103:1', productId: 103, unitCost: 50 })]

  it('makes one return per store, the reason and remarks joined', () => {
    expect(storeReturns(lines, context)).toEqual([
      { supplierId: 1, supplierName: 'Acme Ltd', storeId: 1, posId: 11, posName: 'Main Store', date: context.date, items: [{ productId: 101, quantity: 2, unitCost: 900, remarks: 'Damaged' }, { productId: 103, quantity: 1, unitCost: 50, remarks: 'Damaged' }] },
      { supplierId: 1, supplierName: 'Acme Ltd', storeId: 2, posId: 11, posName: 'Front Shop', date: context.date, items: [{ productId: 102, quantity: 3, unitCost: 400, remarks: 'Other: Torn' }] },
    ])
  })

  it.each([
    ['nothing recorded sends every store', NothingRecorded, [1, 2]],
    ['a recorded store is not sent again', remember(NothingRecorded, 1), [2]],
    ['every store recorded sends nothing', remember(remember(NothingRecorded, 2), 1), []],
    ['a store not in the refund changes nothing', remember(NothingRecorded, 9), [1, 2]],
  ])('%s', (_case, memory, stores) => {
    expect(returnsToSend(storeReturns(lines, context), memory).map((entry) => entry.storeId)).toEqual(stores)
  })
})
