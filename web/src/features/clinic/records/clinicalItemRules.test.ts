import { describe, expect, it } from 'vitest'
import { emptyItemDraft, itemCategoryName, recordRefusal, withDraft, type ClinicalItem, type ItemDraft } from './clinicalItemRules.ts'

const draft = (part: Partial<ItemDraft>): ItemDraft => ({ ...emptyItemDraft(), ...part })
const item: ClinicalItem = { id: 0, type: 0, description: 'Amoxicillin 500 mg', remarks: '', quantity: 1 }
const items = (count: number) => Array.from({ length: count }, () => item)

describe('a clinical item draft', () => {
  it.each([
    { case: 'no description', part: { description: '  ', quantity: '2' } },
    { case: 'a description over 350 characters', part: { description: 'x'.repeat(351) } },
    { case: 'quantity 0', part: { description: 'Tablets', quantity: '0' } },
    { case: 'quantity 1.5', part: { description: 'Tablets', quantity: '1.5' } },
    { case: 'quantity 1,000,001', part: { description: 'Tablets', quantity: '1000001' } },
    { case: 'no quantity', part: { description: 'Tablets', quantity: '' } },
    { case: 'remarks over 2,000 characters', part: { description: 'Tablets', remarks: 'x'.repeat(2001) } },
  ])('is refused with $case', ({ part }) => {
    expect(withDraft([], draft(part))).toEqual({ refused: 'Enter an item description and a whole quantity from 1 to 1000000.' })
  })

  it.each([
    { quantity: '1', expected: 1 },
    { quantity: '1000000', expected: 1_000_000 },
  ])('takes quantity $quantity, free text as catalogue id 0, trimmed', ({ quantity, expected }) => {
    expect(withDraft([], draft({ description: ' Dressing ', remarks: ' left knee ', type: 1, quantity }))).toEqual({
      items: [{ id: 0, type: 1, description: 'Dressing', remarks: 'left knee', quantity: expected }],
    })
  })

  it('keeps the catalogue reference it was filled from', () => {
    expect(withDraft([], draft({ catalogueId: 88, description: 'Paracetamol syrup' }))).toMatchObject({ items: [{ id: 88 }] })
  })

  it('is refused as the 101st item', () => {
    expect(withDraft(items(100), draft({ description: 'Tablets' }))).toEqual({ refused: 'A record supports at most 100 items.' })
    expect(withDraft(items(99), draft({ description: 'Tablets' }))).toMatchObject({ items: { length: 100 } })
  })
})

describe('saving a clinical item record', () => {
  it.each([
    { case: 'no items', list: [], typed: emptyItemDraft(), expected: 'Add at least one clinical item before saving.' },
    { case: 'an item still being typed', list: [item], typed: draft({ description: 'Gauze' }), expected: 'Add or clear the current item draft before saving the record.' },
    { case: 'a catalogue item picked but not added', list: [item], typed: draft({ catalogueId: 5 }), expected: 'Add or clear the current item draft before saving the record.' },
    { case: 'items and a clear draft', list: [item], typed: draft({ quantity: '3' }), expected: null },
  ])('with $case', ({ list, typed, expected }) => {
    expect(recordRefusal(list, typed)).toBe(expected)
  })

  it.each([
    [10, 'Clinical test list'],
    [13, 'Medication'],
    [19, 'Surgery'],
    [23, 'Treatment'],
    [24, 'Vaccination'],
    [2, 'Legacy category'],
  ])('names category %i "%s"', (id, name) => {
    expect(itemCategoryName(id)).toBe(name)
  })
})
