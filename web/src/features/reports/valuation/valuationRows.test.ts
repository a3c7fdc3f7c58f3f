import { describe, expect, it } from 'vitest'
import { brandChoices, drillInto, inDrill, isValidAsAt, valuationByProduct, valuationGroups, withStoreRows } from './valuationRows.ts'

describe('historical stock valuation', () => {
  const today = new Date(2026, 2, 10, 12)
  it.each([
    { date: '2026-03-11', valid: false },
    { date: '2026-03-10', valid: true },
    { date: '1753-01-01', valid: true },
    { date: '1752-12-31', valid: false },
    { date: '', valid: false },
  ])('as at $date is valid: $valid', ({ date, valid }) => {
    expect(isValidAsAt(date, today)).toBe(valid)
  })

  const rows = [
    { productId: 2, code: 'P10', description: 'rice', store: 'Front', outlet: 'Harbour', category: 'Grocery', quantity: 4, costValue: 400, currentCostValue: 420, retailValue: 600, currentRetailValue: 640 },
    { productId: 2, code: 'P10', description: 'rice', store: 'Back', outlet: 'Harbour', category: 'Grocery', quantity: 1, costValue: null, currentCostValue: 105, retailValue: 150, currentRetailValue: 160 },
    { productId: 1, code: 'P9', description: 'Rice', store: 'Front', outlet: 'Main', category: '', quantity: 2, costValue: 200, currentCostValue: 210, retailValue: 300, currentRetailValue: 320 },
  ]

  it('merges store rows per product; one unknown cost leaves the product without one', () => {
    const merged = valuationByProduct(rows)
    expect(merged.map((line) => line.code)).toEqual(['P9', 'P10'])
    expect(merged[1]).toMatchObject({ quantity: 5, costValue: null, currentCostValue: 525, retailValue: 750, currentRetailValue: 800 })
  })

  it('groups by the chosen dimensions in order, an empty one as "Unspecified"', () => {
    expect(valuationGroups(rows, ['outlet', 'category']).map((line) => [line.label, line.products, line.quantity])).toEqual([
      ['Harbour / Grocery', 1, 5],
      ['Main / Unspecified', 1, 2],
    ])
  })

  it('shows an opened product\'s store rows under it, with their own figures', () => {
    const lines = withStoreRows(rows, new Set(['2']))
    expect(lines.map((line) => [line.label, line.quantity, line.costValue])).toEqual([
      ['Rice', 2, 200],
      ['rice', 5, null],
      ['↳ Harbour — Front', 4, 400],
      ['↳ Harbour — Back', 1, null],
    ])
    expect(lines.slice(2).every((line) => line.productKey === '2')).toBe(true)
    expect(withStoreRows(rows, new Set())).toHaveLength(2)
  })

  it('drills into a group by each of its dimensions, "Unspecified" matching an empty one', () => {
    const [main] = valuationGroups(rows, ['outlet', 'category']).filter((line) => line.label === 'Main / Unspecified')
    const drill = drillInto(main, ['outlet', 'category'])
    expect(drill).toEqual([{ dimension: 'outlet', value: 'Main' }, { dimension: 'category', value: 'Unspecified' }])
    expect(inDrill(rows, drill).map((row) => row.productId)).toEqual([1])
    expect(inDrill(rows, [])).toBe(rows)
  })

  it('offers the brands the rows carry once each, keeping those already known', () => {
    const branded = [{ brandId: 2, brand: 'Zest' }, { brandId: 1, brand: 'Mama Gold' }, { brandId: 2, brand: 'Zest' }, { brandId: 0, brand: '' }]
    expect(brandChoices(branded)).toEqual([{ id: 1, name: 'Mama Gold' }, { id: 2, name: 'Zest' }])
    expect(brandChoices([{ brandId: 1, brand: 'Mama Gold' }], [{ id: 2, name: 'Zest' }]).map((brand) => brand.name)).toEqual(['Mama Gold', 'Zest'])
  })
})
