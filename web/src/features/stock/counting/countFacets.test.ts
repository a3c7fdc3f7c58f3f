import { describe, expect, it } from 'vitest'
import { facetValues, inFacets, inRanges, type FacetChoice, type QuantityRanges } from './countFacets.ts'

const item = (location: string, category = 'Dairy') => ({ location, manufacturer: 'Acme', category, department: 'Food' })
const sheet = [item('Aisle 1'), item(' Back shelf '), item(''), item('Aisle 1', 'Bakery')]

describe('the count sheet by location and class', () => {
  it('offers each location once, in order, with the store\'s locations nothing is kept at yet', () => {
    expect(facetValues(sheet, 'location', ['Cold room', 'Aisle 1'])).toEqual(['Aisle 1', 'Back shelf', 'Cold room'])
    expect(facetValues(sheet, 'category')).toEqual(['Bakery', 'Dairy'])
  })

  it.each<[FacetChoice, number]>([
    [{}, 4],
    [{ location: '' }, 4],
    [{ location: 'Aisle 1' }, 2],
    [{ location: 'Back shelf' }, 1],
    [{ location: 'Aisle 1', category: 'Bakery' }, 1],
    [{ location: 'Cold room' }, 0],
    [{ manufacturer: 'Acme', department: 'Food' }, 4],
  ])('%o keeps %i products', (choice, kept) => {
    expect(sheet.filter((entry) => inFacets(entry, choice))).toHaveLength(kept)
  })
})

describe('the count sheet by quantity', () => {
  const counted = { initialStock: 12, currentStock: 10, counted: 4 }
  const uncounted = { initialStock: 3, currentStock: 3, counted: null }

  it.each<[string, QuantityRanges, boolean, boolean]>([
    ['no bounds', {}, true, true],
    ['blank bounds', { initialStock: { min: ' ', max: '' } }, true, true],
    ['an initial of at least 10', { initialStock: { min: '10' } }, true, false],
    ['an initial of at most 3', { initialStock: { max: '3' } }, false, true],
    ['a count-start between 3 and 10, both included', { currentStock: { min: '3', max: '10' } }, true, true],
    ['a count of at least 0', { counted: { min: '0' } }, true, false],
    ['a count of at most 4 and an initial of at most 3', { counted: { max: '4' }, initialStock: { max: '3' } }, false, false],
    ['a bound that is not a number', { counted: { min: 'abc' } }, true, true],
  ])('%s keeps the counted product: %s, the uncounted one: %s', (_name, ranges, keepsCounted, keepsUncounted) => {
    expect([inRanges(counted, ranges), inRanges(uncounted, ranges)]).toEqual([keepsCounted, keepsUncounted])
  })
})
