import { describe, expect, it } from 'vitest'
import { activeMargin } from './activeMargin.ts'
import { editLevel, levelBody, levelPriceWarning, levelProblems, NewLevelDraft, type LevelDraft } from './levelDraft.ts'
import { NewProfileDraft, profileBody, profileProblems } from './profileDraft.ts'
import { editWholesaleDraft, NewWholesaleDraft, wholesaleBody, wholesaleProblems, type WholesaleDraft } from './wholesaleDraft.ts'

describe('the active margin', () => {
  it.each([
    [1200, 900, '25.0'],
    [3, 1, '66.7'],
    [1000, 1100, '-10.0'],
    [500, 0, '100.0'],
    [0, 100, null],
    [-5, 0, null],
  ])('selling %d over cost %d reads %s', (selling, cost, margin) => {
    expect(activeMargin(selling, cost)).toBe(margin)
  })
})

type LevelStep = [keyof LevelDraft, string]

describe('a new price level', () => {
  it.each<[string, Partial<LevelDraft>, LevelStep[], Partial<LevelDraft>]>([
    ['a quantity prices the bulk from a single price', { single: '110' }, [['quantity', '12']], { bulk: '1320.00', single: '110' }],
    ['a quantity prices the single from a bulk price', { bulk: '1000' }, [['quantity', '3']], { bulk: '1000', single: '333.33' }],
    ['a quantity of 0 changes no price', { single: '110', bulk: '5' }, [['quantity', '0']], { bulk: '5', single: '110' }],
    ['a bulk price gives the single one', { quantity: '12' }, [['bulk', '1320']], { single: '110.00' }],
    ['a bulk price without a quantity clears the single one', { single: '99' }, [['bulk', '1320']], { single: '' }],
    ['a single price gives the bulk one', { quantity: '5' }, [['single', '110.5']], { bulk: '552.50' }],
    ['a single price without a quantity leaves the bulk one', { bulk: '40' }, [['single', '10']], { bulk: '40' }],
  ])('%s', (_, start, steps, expected) => {
    const draft = steps.reduce((current, [field, typed]) => editLevel(current, field, typed), { ...NewLevelDraft, ...start })
    expect(draft).toMatchObject(expected)
  })

  it.each<[Partial<LevelDraft>, object]>([
    [{}, { description: 'Description is required', quantity: 'Required', single: 'Required' }],
    [{ description: '   ', quantity: 'abc', single: '0' }, { description: 'Description is required', quantity: 'Required', single: 'Required' }],
    [{ description: 'Bulk Tier 1', quantity: '-1', single: '100' }, { quantity: 'Required' }],
    [{ description: 'Bulk Tier 1', quantity: '12', single: '100' }, {}],
  ])('%o has the problems %o', (draft, problems) => {
    expect(levelProblems({ ...NewLevelDraft, ...draft })).toEqual(problems)
  })

  it('warns of a unit price above the selling price but still sends it as the price', () => {
    const draft = { description: '  Bulk Tier 1 ', quantity: '12', bulk: '15600.00', single: '1300' }
    expect(levelPriceWarning(draft, 1200)).toBe('This unit price is higher than the normal selling price of 1200.00. This is unusual. You can still save it if intentional.')
    expect(levelPriceWarning({ ...draft, single: '1200' }, 1200)).toBeNull()
    expect(levelBody(101, draft)).toEqual({ productId: 101, description: 'Bulk Tier 1', quantity: 12, price: 1300 })
  })
})

type WholesaleStep = ['quantity' | 'bulk' | 'single', string]

describe('a new wholesale definition', () => {
  it.each<[string, WholesaleStep[], Partial<WholesaleDraft>]>([
    ['the bulk price leads by default', [['bulk', '100'], ['quantity', '24']], { single: '4.17', bulk: '100', lead: 'bulk' }],
    ['a typed single price leads the quantity after it', [['quantity', '24'], ['single', '5'], ['quantity', '12']], { bulk: '60.00', single: '5', lead: 'single' }],
    ['a bulk price typed last takes the lead back', [['quantity', '12'], ['single', '5'], ['bulk', '50']], { single: '4.17', lead: 'bulk' }],
  ])('%s', (_, steps, expected) => {
    const draft = steps.reduce((current, [field, typed]) => editWholesaleDraft(current, field, typed), NewWholesaleDraft)
    expect(draft).toMatchObject(expected)
  })

  it.each<[Partial<WholesaleDraft>, object]>([
    [{}, { code: 'Required', description: 'Required', quantity: 'Required', bulk: 'Enter a positive pack price' }],
    [{ code: 'WS-001', description: 'Carton of 24', quantity: '24', bulk: '0', single: '0', lead: 'single' }, { bulk: 'Enter a positive pack price', single: 'Required' }],
    [{ code: 'WS-001', description: 'Carton of 24', quantity: '24', bulk: '100', single: '' }, {}],
  ])('%o has the problems %o', (draft, problems) => {
    expect(wholesaleProblems({ ...NewWholesaleDraft, ...draft })).toEqual(problems)
  })

  it('sends the pack price with the trimmed code and description', () => {
    const draft = { ...NewWholesaleDraft, code: ' WS-001 ', description: 'Carton of 24 ', quantity: '24', bulk: '100', single: '4.17', online: true }
    expect(wholesaleBody(101, draft)).toEqual({ productId: 101, code: 'WS-001', description: 'Carton of 24', quantity: 24, price: 100, online: true })
  })
})

describe('a new price profile', () => {
  it.each([
    [{ description: '' }, { description: 'Description is required' }],
    [{ description: 'Staff', mode: 1 }, { entityId: 'Department is required' }],
    [{ description: 'Staff', mode: 2 }, { entityId: 'Category is required' }],
    [{ description: 'Staff', mode: 3, entityId: '' }, { entityId: 'Manufacturer is required' }],
    [{ description: 'Staff', mode: 3, entityId: '2' }, {}],
    [{ description: 'Staff', mode: 4 }, {}],
  ])('%o has the problems %o', (draft, problems) => {
    expect(profileProblems({ ...NewProfileDraft, ...draft })).toEqual(problems)
  })

  it.each([
    [{ description: ' Staff ', mode: 2, entityId: '3', percent: 12.345, pricingType: 1 }, { description: 'Staff', mode: 2, entityId: 3, percent: 12.35, pricingType: 1 }],
    [{ description: 'All', mode: 0, entityId: '3', percent: 150, pricingType: 2 }, { description: 'All', mode: 0, entityId: null, percent: 100, pricingType: 2 }],
    [{ description: 'Chosen', mode: 4, entityId: '', percent: -1, pricingType: 0 }, { description: 'Chosen', mode: 4, entityId: null, percent: 0, pricingType: 0 }],
  ])('%o is sent as %o', (draft, body) => {
    expect(profileBody(draft)).toEqual(body)
  })
})
