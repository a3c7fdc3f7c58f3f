import { describe, expect, it } from 'vitest'
import { cleanHtml } from './cleanHtml.ts'
import { BrisklaneConfig, defaultConfig, withFields } from './configDocument.ts'
import { BrisklaneLogistics, logisticsProblem, logisticsToSave } from './logisticsDocument.ts'
import { promoFormOf, promoToSave, type PromoForm } from './promoRules.ts'
import { menuFiltersOf, sortOptionsOf, withDefault, withTicked } from './shopOptions.ts'

describe('stored HTML is cleaned', () => {
  it.each([
    ['a script', '<p>Hi</p><script>alert(1)</script>', '<p>Hi</p>'],
    ['an onerror image', '<img src="x" onerror="alert(1)">', '<img src="x" alt="">'],
    ['a scripted link', '<a href="javascript:alert(1)">go</a>', '<a>go</a>'],
    ['an inline handler', '<p onclick="alert(1)">x</p>', '<p>x</p>'],
    ['a frame', '<iframe src="https://example.com"></iframe><p>ok</p>', '<p>ok</p>'],
    ['plain markup', '<h2>Privacy</h2><ul><li><strong>We</strong> keep</li></ul>', '<h2>Privacy</h2><ul><li><strong>We</strong> keep</li></ul>'],
    ['nothing', null, ''],
  ])('%s', (_case, html, cleaned) => {
    expect(cleanHtml(html)).toBe(cleaned)
  })
})

describe('the configuration document', () => {
  it('reads absent members as their defaults and the older texts as their numbers', () => {
    const read = BrisklaneConfig.parse({ promoDiscountType: 'fixed', promoAudience: 'new_customers', enableProductReviews: true, storefrontTheme: 'harvest' })
    expect(read).toMatchObject({ httpsEnabled: true, allowOverselling: true, hideOutOfStock: true, primaryColor: '#005daa', secondaryColor: '#4d6077', digestFrequency: 'hourly', quietHoursFrom: '22:00', quietHoursTo: '07:00', outletSelectionMode: 'all', pricingMode: 'minimum', primaryPriceProfile: 'Retail Price', logoUrl: null })
    expect(read).toMatchObject({ promoDiscountType: 1, promoAudience: 1, enableProductReviews: false, storefrontTheme: 'harvest' })
  })

  it('merges a tab into the whole document and never sends reviews on', () => {
    const loaded = { ...defaultConfig(), tagline: 'Hot food', enableProductReviews: true } as BrisklaneConfig
    expect(withFields(loaded, { promoCode: 'SAVE' })).toEqual({ ...loaded, promoCode: 'SAVE', enableProductReviews: false })
  })
})

const promo = (change: Partial<PromoForm>): PromoForm => ({ ...promoFormOf(defaultConfig()), ...change })

describe('the promo before it is saved', () => {
  it.each([
    ['an enabled promo with no code', { promoEnabled: true, promoCode: '  ', promoPercentage: '10' }, 'Enter the promo code customers will apply.'],
    ['a percentage of 0', { promoEnabled: true, promoCode: 'A', promoPercentage: '0' }, 'Promo percentage must be between 1 and 100.'],
    ['a percentage above 100', { promoEnabled: true, promoCode: 'A', promoPercentage: '100.5' }, 'Promo percentage must be between 1 and 100.'],
    ['a fixed amount of 0', { promoEnabled: true, promoCode: 'A', promoDiscountType: 1, promoFixedAmount: '0' }, 'Fixed promo amount must be greater than zero.'],
    ['a negative minimum', { promoEnabled: false, promoMinimumOrderAmount: '-1' }, 'Minimum order amount cannot be negative.'],
  ] as const)('refuses %s', (_case, change, problem) => {
    expect(promoToSave(promo(change))).toEqual({ problem })
  })

  it.each([
    ['a code typed in lower case, in upper case', { promoEnabled: true, promoCode: ' welcome10 ', promoPercentage: '10' }, { promoCode: 'WELCOME10', promoPercentage: 10, promoFixedAmount: 0 }],
    ['a disabled promo with no code', { promoEnabled: false, promoCode: '' }, { promoEnabled: false, promoCode: null }],
    ['a fixed amount, with no percentage', { promoEnabled: true, promoCode: 'X', promoDiscountType: 1, promoPercentage: '25', promoFixedAmount: '500' }, { promoDiscountType: 1, promoPercentage: 0, promoFixedAmount: 500 }],
    ['a code of more than 32 characters, cut', { promoCode: 'a'.repeat(40) }, { promoCode: 'A'.repeat(32) }],
  ] as const)('saves %s', (_case, change, saved) => {
    expect(promoToSave(promo(change))).toMatchObject({ fields: saved })
  })
})

describe('the shop options', () => {
  it('unticking the default sort option leaves no default, and Set default marks one', () => {
    const options = sortOptionsOf(null)
    expect(options.filter((option) => option.isDefault).map((option) => option.id)).toEqual(['newest'])
    const unticked = withTicked(options, 'newest', false)
    expect(unticked.some((option) => option.isDefault)).toBe(false)
    expect(withDefault(unticked, 'rating').filter((option) => option.isDefault).map((option) => option.id)).toEqual(['rating'])
    expect(withDefault(unticked, 'oldest').some((option) => option.isDefault)).toBe(false)
  })

  it.each(['not json', '{"id":1}', '[1,2]'])('unreadable saved sort options %j fall back to the defaults', (json) => {
    expect(sortOptionsOf(json).map((option) => [option.id, option.label, option.checked])).toEqual([
      ['random', 'Random', true], ['popular', 'Most Popular', true], ['newest', 'Newest', true], ['oldest', 'Oldest', false], ['price-asc', 'Price Low–High', true],
      ['price-desc', 'Price High–Low', true], ['name-asc', 'Name A–Z', false], ['name-desc', 'Name Z–A', false], ['rating', 'Highest Rated', true],
    ])
  })

  it('orders the available filters by their saved place, unsaved ones last and enabled', () => {
    const available = [{ id: 'meals', name: 'Meals' }, { id: 'new', name: 'New in' }, { id: 'drinks', name: 'Drinks' }]
    expect(menuFiltersOf('[{"id":"drinks","enabled":false},{"id":"meals","enabled":true},{"id":"gone"}]', available)).toEqual([
      { id: 'drinks', label: 'Drinks', enabled: false },
      { id: 'meals', label: 'Meals', enabled: true },
      { id: 'new', label: 'New in', enabled: true },
    ])
    expect(menuFiltersOf('broken', available).map((filter) => filter.id)).toEqual(['meals', 'new', 'drinks'])
  })
})

describe('the delivery set-up as saved', () => {
  const loaded = BrisklaneLogistics.parse({
    method: 'manual',
    pickupLatitude: 6.4,
    pickupLongitude: 3.4,
    pickupOutletIds: [1],
    pickupAlias: '  Collect  ',
    doorstepAlias: '   ',
    parkAlias: 'P'.repeat(50),
    doorstepRegions: [{ name: ' Lagos ', cost: 'abc', areas: [{ name: 'Lekki', cost: '1,500' }, { name: 'Ajah', cost: '700' }] }],
    availableOutlets: [{ id: 1, name: 'Lekki Store' }],
  })

  it('sends what loaded of the pickup point, trims and blanks, and counts a cost that is no number as 0', () => {
    const saved = logisticsToSave(loaded)
    expect(saved).toMatchObject({ method: 'manual', pickupLatitude: 6.4, pickupLongitude: 3.4, pickupOutletIds: [1], pickupAlias: 'Collect', doorstepAlias: null, parkAlias: 'P'.repeat(40), pickupEnabled: true })
    expect(saved.doorstepRegions).toEqual([{ name: 'Lagos', cost: 0, note: null, serviceProvider: null, dispatchOutletId: 0, areas: [{ name: 'Lekki', cost: 0, note: null }, { name: 'Ajah', cost: 700, note: null }] }])
    expect(saved).not.toHaveProperty('availableOutlets')
  })

  it.each([
    ['a pickup location without an address', { pickupLocations: [{ name: 'Desk', address: ' ', phone: '', note: '', outletId: null }] }, 'Every pickup location needs a name and an address.'],
    ['a region without a name', { regions: [{ ...BrisklaneLogistics.parse({ regions: [{ name: '' }] }).regions[0] }] }, 'Every delivery region needs a name.'],
    ['an area without a name', { doorstepRegions: [{ ...loaded.doorstepRegions[0], areas: [{ name: '', cost: 0, note: '' }] }] }, 'Every delivery area needs a name.'],
    ['a park region whose origin latitude is no number', { regions: [{ ...BrisklaneLogistics.parse({ regions: [{ name: 'Ibadan' }] }).regions[0], originatingLatitude: '6.5N' }] }, "A park region's origin latitude and longitude must be numbers."],
    ['a complete set-up', {}, null],
  ] as const)('%s', (_case, change, problem) => {
    expect(logisticsProblem({ ...loaded, ...change } as BrisklaneLogistics)).toBe(problem)
  })
})
