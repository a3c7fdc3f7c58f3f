import { describe, expect, it } from 'vitest'
import { pricingUser, rememberedPricing, rememberPricing } from './proformaPricing.ts'

describe('the pro-forma screen’s remembered pricing', () => {
  const choice = { selection: { id: 3, description: 'Three' }, wholesaleMode: false }

  it('comes back for the same user and scope while the profile is still listed', () => {
    rememberPricing('acme:1', 'staff-4', choice)
    expect(rememberedPricing('acme:1', 'staff-4', true, [3])).toEqual(choice)
    expect(localStorage.getItem('proforma-pricing:acme:1:staff-4')).not.toBeNull()
  })

  it.each([
    ['the outlet does not keep it', 'staff-4', false, [3]],
    ['another user', 'staff-5', true, [3]],
    ['a profile no longer listed', 'staff-4', true, [2]],
  ])('is not used when %s', (_case, user, persist, listed) => {
    rememberPricing('acme:1', 'staff-4', choice)
    expect(rememberedPricing('acme:1', user, persist, listed)).toBeNull()
  })

  it('accepts "Wholesale" (−2) and refuses ids below it', () => {
    rememberPricing('acme:1', 'u', { selection: { id: -2, description: 'Wholesale' }, wholesaleMode: true })
    expect(rememberedPricing('acme:1', 'u', true, [])).toMatchObject({ selection: { id: -2 }, wholesaleMode: true })
    rememberPricing('acme:1', 'u', { selection: { id: -3, description: '?' }, wholesaleMode: false })
    expect(rememberedPricing('acme:1', 'u', true, [])).toBeNull()
  })

  it('names the user by staff id, else id, else user name', () => {
    expect(pricingUser({ staffId: 12, id: 4, username: 'ada' })).toBe('12')
    expect(pricingUser({ id: 4, username: 'ada' })).toBe('4')
    expect(pricingUser({ username: 'ada' })).toBe('ada')
  })
})
