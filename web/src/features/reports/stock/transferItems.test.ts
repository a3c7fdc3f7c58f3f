import { describe, expect, it } from 'vitest'
import { transferItems, transferStatusText, transferTotals } from './transferItems.ts'

describe('the items of a transfer opened from a product movement', () => {
  it.each([
    { name: 'a transfer-out line among others', items: [{ id: 1, typeId: 8, quantityIn: 3 }, { id: 2, typeId: 9 }], kept: [2] },
    { name: 'lines flagged as transfers out', items: [{ id: 1, isTransferOut: true }, { id: 2, isTransferOut: false }], kept: [1] },
    { name: 'lines with stock out', items: [{ id: 1, quantityOut: 0 }, { id: 2, quantityOut: 4 }, { id: 3, stockOut: '2' }], kept: [2, 3] },
    { name: 'no line leaving a store: every line', items: [{ id: 1, quantityIn: 3 }, { id: 2, quantityOut: 0 }], kept: [1, 2] },
  ])('keeps $name', ({ items, kept }) => {
    expect(transferItems(items).map((item) => item.id)).toEqual(kept)
  })

  it.each([[1, 'Completed'], [0, 'In Transit'], ['1', 'Completed'], [undefined, 'In Transit']])('reads status %s as "%s"', (status, text) => {
    expect(transferStatusText(status)).toBe(text)
  })
})

describe('the totals of a transfer', () => {
  it.each([
    { name: 'no lines', items: [], totals: { items: 0, quantity: 0, net: 0 } },
    { name: 'lines with quantities and values as numbers or texts', items: [{ quantityOut: 2, net: 300 }, { stockOut: '1.5', net: '150.25' }, { quantityOut: 1 }], totals: { items: 3, quantity: 4.5, net: 450.25 } },
  ])('adds up $name', ({ items, totals }) => {
    expect(transferTotals(items)).toEqual(totals)
  })
})
