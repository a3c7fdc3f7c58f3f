import { describe, expect, it } from 'vitest'
import { afterCost, afterMarkup, editsOf, editWholesale, priceChanges, priceSave } from './priceEdits.ts'
import { formulaText, ProductPrices } from './priceRecords.ts'

const stored = ProductPrices.parse({
  ProductId: 101,
  CostPrice: 900,
  Markup: 33.33,
  Price: 1200,
  priceLevels: [{ PriceId: 5, description: 'Bulk Tier 1', quantity: 10, price: 1100 }],
  wholesales: [{ wholeSaleId: 8, description: 'Carton of 24', quantity: 24, price: 100, active: true }],
  profiles: [
    { profileId: 3, description: 'Wholesale', pricing: 1, rate: 20, price: 1080, isExplicit: false },
    { profileId: 4, description: 'Staff', pricing: 0, price: 1000, isExplicit: true, recordId: 77 },
  ],
})

describe('the price editor arithmetic', () => {
  it('reprices from a typed markup even at cost 0, and from a typed cost only above 0', () => {
    const price = afterMarkup('0', '25', '1200.00')
    expect(price).toBe('0.00')
    expect(afterCost('200', '25', price)).toBe('250.00')
    expect(afterCost('0', '25', '99.00')).toBe('99.00')
  })

  it('keeps a wholesale unit price to four decimals and derives the pack price from it', () => {
    const row = editsOf(stored).wholesales[0]
    expect(row.unit).toBe('4.1667')
    expect(editWholesale(row, 'quantity', '12').pack).toBe('50.0004')
    expect(editWholesale(row, 'pack', '120').unit).toBe('5')
    expect(editWholesale({ quantity: '0', unit: '3', pack: '3' }, 'pack', '9')).toEqual({ quantity: '0', unit: '3', pack: '9' })
  })

  it('sends nothing when nothing changed, and an override equal to the calculated price is no change', () => {
    const edits = editsOf(stored)
    expect(priceChanges(stored, edits, { prices: true, cost: true })).toEqual([])
    expect(priceChanges(stored, { ...edits, profiles: ['1080.004', '1000'] }, { prices: true, cost: true })).toEqual([])
  })

  it('lists the changes in order: cost, selling price, levels, wholesale rows, profiles', () => {
    const edits = { ...editsOf(stored), cost: '950', price: '1300', levels: [{ price: '1100', quantity: '12' }], wholesales: [{ quantity: '24', unit: '5', pack: '120' }], profiles: ['1050', '990'] }
    expect(priceChanges(stored, edits, { prices: true, cost: true })).toEqual([
      { type: 0, priceId: 101, label: 'Cost Price', oldPrice: 900, newPrice: 950 },
      { type: 1, priceId: 101, label: 'Selling Price', oldPrice: 1200, newPrice: 1300, markup: 33.33 },
      { type: 2, priceId: 5, label: 'Bulk Tier 1', oldPrice: 1100, newPrice: 1100, quantity: 12 },
      { type: 4, priceId: 8, label: 'Carton of 24', oldPrice: 100, newPrice: 120, quantity: 24 },
      { type: 3, priceId: 0, label: 'Wholesale', oldPrice: 1080, newPrice: 1050, profileId: 3 },
      { type: 3, priceId: 77, label: 'Staff', oldPrice: 1000, newPrice: 990 },
    ])
    expect(priceChanges(stored, edits, { prices: false, cost: true }).map((change) => change.type)).toEqual([0])
    expect(priceChanges(stored, edits, { prices: true, cost: false }).map((change) => change.type)).toEqual([1, 2, 4, 3, 3])
  })

  it.each([
    [{ pricing: 0, rate: 5 }, 'Fixed'],
    [{ pricing: 1, rate: 20 }, 'Markup on Cost @ 20%'],
    [{ pricing: 3, rate: 12.5 }, 'Margin on Cost @ 12.5%'],
    [{ pricing: 9, rate: 2 }, 'Mode 9 @ 2%'],
  ])('describes the formula %o as %s', (profile, text) => {
    expect(formulaText(profile)).toBe(text)
  })
})

describe('the price editor as a stock line opens it', () => {
  const both = { prices: true, cost: true }
  it.each([
    {
      name: 'the line cost and price take the place of the stored ones and are saved for the line outlet',
      opening: { cost: 950, price: 1300 },
      may: both,
      outletId: 7,
      typed: {},
      body: { outletId: 7, prices: [{ type: 0, priceId: 101, label: 'Cost Price', oldPrice: 900, newPrice: 950 }, { type: 1, priceId: 101, label: 'Selling Price', oldPrice: 1200, newPrice: 1300, markup: 33.33 }] },
      saved: { cost: 950, markup: 33.33, price: 1300 },
    },
    {
      name: 'without the cost role only the price is saved, and the stored cost is handed back',
      opening: { cost: 950, price: 1300 },
      may: { prices: true, cost: false },
      outletId: 0,
      typed: {},
      body: { outletId: 0, prices: [{ type: 1, priceId: 101, label: 'Selling Price', oldPrice: 1200, newPrice: 1300, markup: 33.33 }] },
      saved: { cost: 900, markup: 33.33, price: 1300 },
    },
    {
      name: 'a markup typed over the line cost reprices from that cost',
      opening: { cost: 1000 },
      may: { prices: true, cost: false },
      outletId: 3,
      typed: { markup: '40' },
      body: { outletId: 3, prices: [{ type: 1, priceId: 101, label: 'Selling Price', oldPrice: 1200, newPrice: 1400, markup: 40 }] },
      saved: { cost: 900, markup: 40, price: 1400 },
    },
  ])('$name', ({ opening, may, outletId, typed, body, saved }) => {
    const start = editsOf(stored, opening)
    const edits = typed.markup === undefined ? start : { ...start, markup: typed.markup, price: afterMarkup(start.cost, typed.markup, start.price) }
    expect(priceSave(stored, edits, may, outletId)).toEqual({ body, saved })
  })

  it('sends nothing when the line figures are the stored ones', () => {
    expect(priceSave(stored, editsOf(stored, { cost: 900, price: 1200 }), both, 7)).toBeNull()
  })
})
