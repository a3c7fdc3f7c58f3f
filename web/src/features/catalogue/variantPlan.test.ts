import { describe, expect, it } from 'vitest'
import { readTagPairs } from './brandRecords.ts'
import { applyToAll, combinations, markedUpPrice, variantRows, withRowPricing, type ChosenTag } from './variantPlan.ts'

const tag = (id: number, ...names: string[]): ChosenTag => ({ id, items: names.map((description, index) => ({ id: id * 10 + index + 1, description })) })

describe('variant combinations', () => {
  it('varies the lowest attribute id slowest, whatever order the attributes were chosen in', () => {
    const found = combinations([tag(2, 'S', 'L'), tag(1, 'Red', 'Blue', 'Green')])
    expect(found.map((combination) => combination.labels.join(' / '))).toEqual(['Red / S', 'Red / L', 'Blue / S', 'Blue / L', 'Green / S', 'Green / L'])
    expect(found[0]?.pairs).toEqual([{ tagId: 1, tagItemId: 11 }, { tagId: 2, tagItemId: 21 }])
  })

  it('gives nothing without a chosen item and ignores attributes with none chosen', () => {
    expect(combinations([])).toEqual([])
    expect(combinations([tag(1), tag(2, 'S')]).map((combination) => combination.labels)).toEqual([['S']])
  })

  it('leaves out a combination an existing variant has, whatever the order of its pairs', () => {
    const existing = [readTagPairs('2=22,1=11')]
    const found = combinations([tag(1, 'Red', 'Blue'), tag(2, 'Small', 'Large')], existing)
    expect(found.map((combination) => combination.labels.join(' / '))).toEqual(['Red / Small', 'Blue / Small', 'Blue / Large'])
  })

  it('reads tag pairs and drops malformed parts', () => {
    expect(readTagPairs('1=11, 2=22,,x=3,4')).toEqual([{ tagId: 1, tagItemId: 11 }, { tagId: 2, tagItemId: 22 }])
  })
})

describe('variant rows', () => {
  it.each([
    ['six variants from B01', 'B01', [tag(1, 'a', 'b', 'c'), tag(2, 'x', 'y')], ['B011', 'B012', 'B013', 'B014', 'B015', 'B016']],
    ['ten variants from SHOE', 'SHOE', [tag(1, 'a', 'b', 'c', 'd', 'e'), tag(2, 'x', 'y')], ['SHOE01', 'SHOE02', 'SHOE03', 'SHOE04', 'SHOE05', 'SHOE06', 'SHOE07', 'SHOE08', 'SHOE09', 'SHOE10']],
  ])('codes %s', (_, prefix, tags, codes) => {
    expect(variantRows('Shoe', prefix, combinations(tags)).map((row) => row.code)).toEqual(codes)
  })

  it('describes each variant by the brand name and its items', () => {
    expect(variantRows('Tee', 'T', combinations([tag(1, 'Red'), tag(2, 'S')]))[0]?.description).toBe('Tee - Red / S')
  })

  it('keeps the code at its position and the prices with their combination when one is added', () => {
    const first = variantRows('Tee', 'T', combinations([tag(1, 'Red', 'Blue')])).map((row, index) => (index === 0 ? { ...row, code: 'MINE', cost: '100', price: '130' } : row))
    const next = variantRows('Tee', 'T', combinations([tag(1, 'Red', 'Blue', 'Green')]), first)
    expect(next.map((row) => [row.code, row.cost, row.price])).toEqual([['MINE', '100', '130'], ['T2', '', ''], ['T3', '', '']])
  })

  it('after a deselection keeps each price with its combination and each code at its position', () => {
    const priced: Record<string, [string, string, string]> = { 'Red / S': ['100', '30', '130'], 'Red / L': ['110', '', '150'], 'Blue / S': ['90', '', '120'], 'Blue / L': ['95', '', '125'] }
    const colours = tag(1, 'Red', 'Blue')
    const sizes = tag(2, 'S', 'L')
    const first = variantRows('Tee', 'T', combinations([colours, sizes])).map((row) => {
      const [cost, markup, price] = priced[row.description.slice('Tee - '.length)]
      return { ...row, cost, markup, price }
    })
    // Red is dropped: the Blue rows move up to the first two positions.
    const next = variantRows('Tee', 'T', combinations([{ ...colours, items: colours.items.slice(1) }, sizes]), first)
    expect(next.map((row) => [row.description, row.code, row.cost, row.markup, row.price])).toEqual([
      ['Tee - Blue / S', 'T1', '90', '', '120'],
      ['Tee - Blue / L', 'T2', '95', '', '125'],
    ])
  })

  it('gives a new position a code no kept row has', () => {
    // The row coded T2 was removed, so the third position's own code is kept by the second row.
    const first = variantRows('Tee', 'T', combinations([tag(1, 'Red', 'Blue', 'Green')])).filter((row) => row.code !== 'T2')
    const next = variantRows('Tee', 'T', combinations([tag(1, 'Red', 'Blue', 'Green')]), first)
    expect(next.map((row) => row.code)).toEqual(['T1', 'T3', 'T4'])
  })
})

describe('variant pricing', () => {
  it.each([
    ['rounds up to the rounding setting', '100', '30', 50, 150],
    ['leaves the price unrounded without a setting', '100', '12.5', 0, 112.5],
    ['does not round an exact multiple up', '100', '0', 50, 100],
    ['gives no price for a cost of 0', '0', '30', 0, null],
    ['gives no price without a markup', '100', '', 0, null],
  ])('%s', (_, cost, markup, rounding, price) => {
    expect(markedUpPrice(cost, markup, rounding)).toBe(price)
  })

  it('works a row price out from a new cost or markup, and a typed price stays', () => {
    const row = variantRows('Tee', 'T', combinations([tag(1, 'Red')])).at(0)
    if (row === undefined) throw new Error('no row')
    const costed = withRowPricing(row, { cost: '200', markup: '25' }, 0)
    expect(costed.price).toBe('250')
    expect(withRowPricing(costed, { price: '999' }, 0).price).toBe('999')
  })

  it('applies to all rows: the cost, the markup or "0", then the given or worked-out price', () => {
    const rows = variantRows('Tee', 'T', combinations([tag(1, 'Red', 'Blue')])).map((row, index) => ({ ...row, cost: index === 0 ? '100' : '0', price: '7' }))
    expect(applyToAll(rows, { cost: '', markup: '50', price: '' }, 0).map((row) => [row.cost, row.markup, row.price])).toEqual([['100', '50', '150'], ['0', '50', '7']])
    expect(applyToAll(rows, { cost: '80', markup: '', price: '120' }, 0).map((row) => [row.cost, row.markup, row.price])).toEqual([['80', '0', '120'], ['80', '0', '120']])
  })
})
