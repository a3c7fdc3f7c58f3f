import { describe, expect, it, vi } from 'vitest'
import { serveSalesFake } from './fakeService/serveSalesFake.ts'
import { calculateCartItemPricing, calculateEffectivePrice, fetchPriceLevels, getPriceLevelTiers, hasApplicablePriceLevels, type PriceLevel } from './priceLevels.ts'

const fake = serveSalesFake()
const level = (id: number, minimumQuantity: number, price: number, description = ''): PriceLevel => ({ id, itemId: 1, description, minimumQuantity, price })
const levels = [level(2, 10, 90, 'Carton'), level(1, 5, 95)]
const rice = { id: 1, type: 0, price: 100 }

describe('price levels', () => {
  it.each([
    [9, 95, 45],
    [10, 90, 100],
    [7, 95, 35],
    [4, 100, 0],
  ])('at quantity %i the price is %d with savings %d', (quantity, price, savings) => {
    const result = calculateEffectivePrice(rice, quantity, levels)
    expect([result.effectivePrice, result.savings]).toEqual([price, savings])
  })

  it.each([
    ['a service', { ...rice, type: 1 }, 100],
    ['a wholesale line', { ...rice, wholesaleId: 3 }, 100],
    ['an adjusted price', { ...rice, price: 80, priceAdjusted: true }, 80],
    ['a recalled price', { ...rice, recalledPrice: 97 }, 97],
    ['another product', { ...rice, id: 2 }, 100],
  ])('%s keeps its price', (_name, line, price) => {
    expect(calculateEffectivePrice(line, 12, levels)).toMatchObject({ effectivePrice: price, appliedLevel: null, savings: 0 })
  })

  it('prices a cart line with its totals', () => {
    expect(calculateCartItemPricing({ ...rice, productKey: '1', quantity: 10, name: 'Rice' }, levels)).toMatchObject({
      effectivePrice: 90,
      originalPrice: 100,
      originalTotal: 1000,
      effectiveTotal: 900,
      productId: '1',
      productName: 'Rice',
    })
  })

  it('lists the tiers of a product and of a service', () => {
    expect(getPriceLevelTiers(rice, levels)).toEqual([
      { minimumQuantity: 1, maximumQuantity: 4, price: 100, description: 'Regular Price' },
      { minimumQuantity: 5, maximumQuantity: 9, price: 95, description: 'Bulk Price 1' },
      { minimumQuantity: 10, maximumQuantity: null, price: 90, description: 'Carton' },
    ])
    expect(getPriceLevelTiers({ ...rice, type: 1 }, levels)).toEqual([{ minimumQuantity: 1, maximumQuantity: null, price: 100, description: 'Service Price (Fixed)' }])
    expect(hasApplicablePriceLevels(1, levels, rice)).toBe(true)
    expect(hasApplicablePriceLevels(1, levels, { type: 1 })).toBe(false)
  })

  it('reads the levels from the service’s column table', async () => {
    expect(await fetchPriceLevels()).toEqual([
      { id: 1, itemId: 1, description: 'Carton', minimumQuantity: 10, price: 90 },
      { id: 2, itemId: 1, description: '', minimumQuantity: 5, price: 95 },
    ])
  })

  it('a refused load names its status', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined)
    fake().setFault('GET /sales/price-levels', { status: 500 })
    await expect(fetchPriceLevels()).rejects.toThrow('Failed to fetch price levels: 500')
  })
})
