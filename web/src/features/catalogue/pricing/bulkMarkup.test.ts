import { describe, expect, it } from 'vitest'
import { markupAmounts, offeredOperations } from './bulkMarkup.ts'

describe('bulk price adjustment', () => {
  it.each([
    [{ prices: true, cost: true }, ['Percentage', 'Fixed', 'PercentageCost', 'PercentagePrice', 'PercentageBoth', 'AddToBoth']],
    [{ prices: false, cost: true }, ['PercentageCost']],
    [{ prices: true, cost: false }, ['Percentage', 'Fixed', 'PercentagePrice']],
  ])('offers to %o only what it may change', (may, offered) => {
    expect(offeredOperations(may).map((operation) => operation.type)).toEqual(offered)
  })

  it.each([
    ['Percentage', { value: '10', cost: '', price: '' }, { value: 10 }],
    ['Fixed', { value: '0', cost: '', price: '' }, null],
    ['AddToBoth', { value: '', cost: '', price: '-50' }, { costAdjustment: 0, priceAdjustment: -50 }],
    ['AddToBoth', { value: '', cost: '-1', price: '5' }, null],
    ['AddToBoth', { value: '', cost: '0', price: '' }, null],
  ] as const)('%s with %o sends %o', (type, typed, amounts) => {
    expect(markupAmounts(type, typed)).toEqual(amounts)
  })
})
