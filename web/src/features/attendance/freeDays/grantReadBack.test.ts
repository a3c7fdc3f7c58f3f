import { describe, expect, it } from 'vitest'
import { grantReadBack } from './grantReadBack.ts'

const body = { staffIds: [1, 2], description: 'Year-end', numberOfDays: 5, isSpecific: false, expiryDate: '2026-12-31' }

describe('reading a grant back from the balances', () => {
  it.each([
    { name: 'every chosen member rose by the days: granted to both', before: { 1: 0, 2: 3 }, after: { 1: 5, 2: 8 }, found: { result: { created: 2 } } },
    { name: 'nothing moved: not landed', before: { 1: 0, 2: 3 }, after: { 1: 0, 2: 3 }, found: null },
    { name: 'only one rose: not taken as this grant', before: { 1: 0, 2: 3 }, after: { 1: 5, 2: 3 }, found: null },
    { name: 'rose by other days: another grant, not this one', before: { 1: 0, 2: 0 }, after: { 1: 1, 2: 1 }, found: null },
  ])('$name', ({ before, after, found }) => {
    expect(grantReadBack.landed(before, after, body)).toEqual(found)
  })
})
