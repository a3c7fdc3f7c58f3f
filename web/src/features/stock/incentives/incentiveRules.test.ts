import { describe, expect, it } from 'vitest'
import { Activities, incentiveBody, incentiveStats, lineItem, matchesIncentive, withLine, type LineDraft } from './incentiveRules.ts'

const [receive, give, receiveSamples, giveSamples] = Activities
const line = (change: Partial<LineDraft> = {}): LineDraft => ({ productId: 101, description: 'Milk 1L', quantity: '2', unitCost: '900', expiryDate: '2027-01-31', ...change })

describe('the activities', () => {
  it('are the four choices of a new activity', () => {
    expect(Activities).toEqual([
      { label: 'Receive incentive', typeId: 0, sendMode: false },
      { label: 'Give incentive', typeId: 0, sendMode: true },
      { label: 'Receive product samples', typeId: 1, sendMode: false },
      { label: 'Give product samples', typeId: 1, sendMode: true },
    ])
  })
})

describe('a product line', () => {
  it.each([
    [line({ quantity: '0.25' }), receive, { productId: 101, quantity: 0.25, unitCost: 900, expiryDate: '2027-01-31' }],
    [line({ unitCost: '' }), receiveSamples, { productId: 101, quantity: 2, unitCost: 0, expiryDate: '2027-01-31' }],
    [line({ expiryDate: '' }), receive, { productId: 101, quantity: 2, unitCost: 900, expiryDate: null }],
    [line(), give, { productId: 101, quantity: 2, unitCost: 900, expiryDate: null }],
    [line({ quantity: '0' }), receive, { problem: 'Enter a quantity above 0.' }],
    [line({ quantity: '' }), giveSamples, { problem: 'Enter a quantity above 0.' }],
    [line({ quantity: '-1' }), receive, { problem: 'Enter a quantity above 0.' }],
    [line({ unitCost: '-5' }), receive, { problem: 'Enter a reference cost of 0 or more.' }],
  ])('%o as %o sends %o', (draft, activity, item) => {
    expect(lineItem(draft, activity)).toEqual(item)
  })

  it('replaces the line of a product already listed', () => {
    const lines = withLine(withLine([line()], line({ productId: 102, description: 'Bread loaf' })), line({ quantity: '5' }))
    expect(lines.map((entry) => [entry.productId, entry.quantity])).toEqual([[101, '5'], [102, '2']])
  })
})

describe('completing an activity', () => {
  it('needs a store, a supplier or customer and a line', () => {
    const needs = { problem: 'Choose a store and a supplier or customer, and add at least one product.' }
    expect(incentiveBody({ storeId: '', transactorId: '31', lines: [line()] }, receive)).toEqual(needs)
    expect(incentiveBody({ storeId: '1', transactorId: '', lines: [line()] }, receive)).toEqual(needs)
    expect(incentiveBody({ storeId: '1', transactorId: '31', lines: [] }, receive)).toEqual(needs)
  })

  it('sends the activity, who and where, and each line', () => {
    expect(incentiveBody({ storeId: '1', transactorId: '18', lines: [line()] }, giveSamples)).toEqual({ storeId: 1, transactorId: 18, typeId: 1, sendMode: true, items: [{ productId: 101, quantity: 2, unitCost: 900, expiryDate: null }] })
  })
})

describe('the incentives list', () => {
  const rows = [
    { no: 'INC-1', store: 'Main Store', transactor: 'Acme Ltd', typeId: 0, value: 4500 },
    { no: 'SMP-2', store: 'Front Shop', transactor: 'Amaka Obi', typeId: 1, value: '1200.5' },
    { no: 'INC-3', store: 'Main Store', transactor: 'Bisi Foods', typeId: 0, value: null },
  ]

  it('counts activities, incentives, samples and their value', () => {
    expect(incentiveStats(rows)).toEqual({ activities: 3, incentives: 2, samples: 1, totalValue: 5700.5 })
  })

  it.each([
    ['smp', ['SMP-2']],
    ['main', ['INC-1', 'INC-3']],
    ['bisi', ['INC-3']],
    ['samples', ['SMP-2']],
    ['incentive', ['INC-1', 'INC-3']],
    ['', ['INC-1', 'SMP-2', 'INC-3']],
  ])('"%s" finds %o', (search, found) => {
    expect(rows.filter((row) => matchesIncentive(row, search)).map((row) => row.no)).toEqual(found)
  })
})
