import { describe, expect, it } from 'vitest'
import { facetValues, inFacets, type FacetChoice } from './countFacets.ts'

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
