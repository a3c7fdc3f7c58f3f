import { describe, expect, it } from 'vitest'
import { pricingUser, restoredPricing } from './proformaPricing.ts'

const Default = { id: -1, description: 'Use outlet default' }
const stored = (id: number, description: string, wholesaleMode = false) => ({ scope: 'acme:1:4', selection: { id, description }, wholesaleMode })

describe('the pro-forma screen’s remembered pricing', () => {
  it.each([
    { what: 'a listed profile comes back', persist: true, draft: stored(3, 'Three'), listed: [3], restored: { selection: { id: 3, description: 'Three' }, wholesaleMode: false } },
    { what: 'wholesale needs no list', persist: true, draft: stored(-2, 'Wholesale', true), listed: [], restored: { selection: { id: -2, description: 'Wholesale' }, wholesaleMode: true } },
    { what: 'retail needs no list', persist: true, draft: stored(0, 'Retail'), listed: [], restored: { selection: { id: 0, description: 'Retail' }, wholesaleMode: false } },
    { what: 'a profile no longer listed falls back to the default', persist: true, draft: stored(3, 'Three'), listed: [2], restored: { selection: Default, wholesaleMode: false } },
    { what: 'with the list unknown the profile is kept', persist: true, draft: stored(3, 'Three'), listed: null, restored: { selection: { id: 3, description: 'Three' }, wholesaleMode: false } },
    { what: 'nothing when the outlet does not keep it', persist: false, draft: stored(3, 'Three'), listed: [3], restored: null },
    { what: 'nothing without a draft', persist: true, draft: null, listed: [3], restored: null },
  ])('$what', ({ persist, draft, listed, restored }) => {
    expect(restoredPricing(draft, persist, listed)).toEqual(restored)
  })

  it('names the user by staff id, else id, else user name', () => {
    expect(pricingUser({ staffId: 12, id: 4, username: 'ada' })).toBe('12')
    expect(pricingUser({ id: 4, username: 'ada' })).toBe('4')
    expect(pricingUser({ username: 'ada' })).toBe('ada')
  })
})
