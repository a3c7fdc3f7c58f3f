import { describe, expect, it } from 'vitest'
import { analystChoices, boundStore, choiceParams, groupDetails, groupLabel, limitedToStore, NoChoices, paymentMix, topFive, withPaymentTypes } from './tradingFilters.ts'

describe('trading report filters', () => {
  it.each([
    { name: 'nothing chosen', choices: NoChoices, params: {} },
    { name: 'lists, discounted and a transaction filter', choices: { ...NoChoices, lists: { storeIds: ['1', '2'], devices: ['11'] }, discountedOnly: true, txFilter: 'refundOnly' }, params: { storeIds: ['1', '2'], devices: ['11'], discountedOnly: true, txFilter: 'refundOnly' } },
    { name: '"all" transactions and an unticked discount', choices: { ...NoChoices, txFilter: 'all', discountedOnly: false }, params: {} },
  ])('sends $name', ({ choices, params }) => {
    expect(choiceParams(choices)).toEqual(params)
  })

  it('keeps the rows paid by a chosen type', () => {
    const rows = [{ id: 1, cashAmount: 500, cardAmount: 0 }, { id: 2, cashAmount: 0, cardAmount: 900 }]
    expect(withPaymentTypes(rows, ['cardAmount']).map((row) => row.id)).toEqual([2])
    expect(withPaymentTypes(rows, [])).toHaveLength(2)
  })
})

describe('grouping detail rows', () => {
  const rows = [
    { staff: 'Ada', outlet: 'Harbour', date: '2026-03-10T09:15:00', net: 100 },
    { staff: 'Ada', outlet: 'Harbour', date: '2026-03-10T09:45:00', net: 50 },
    { staff: '', outlet: 'Main', date: '2026-03-11T14:05:00', net: 25 },
  ]

  it.each([
    { dimension: '__day', label: '2026-03-10' },
    { dimension: '__hour', label: '2026-03-10 09:00' },
    { dimension: '__month', label: '2026-03' },
    { dimension: '__week', label: 'Week of 2026-03-09' },
    { dimension: 'staff', label: 'Ada' },
  ])('labels $dimension as $label', ({ dimension, label }) => {
    expect(groupLabel(rows[0], dimension)).toBe(label)
  })

  it('joins the labels of several groupings in order, empty values as "(None)", with totals', () => {
    expect(groupDetails(rows, ['staff', 'outlet'], ['net'])).toEqual([
      { label: '(None) / Main', count: 1, totals: { net: 25 } },
      { label: 'Ada / Harbour', count: 2, totals: { net: 150 } },
    ])
  })
})

describe('visuals', () => {
  it('shares only the non-zero payment types', () => {
    expect(paymentMix({ cashAmount: 750, cardAmount: 250, bankAmount: 0, creditAmount: 0 })).toEqual([
      { label: 'Cash', amount: 750, share: 0.75 },
      { label: 'Card', amount: 250, share: 0.25 },
    ])
  })

  it('lists the five largest, an empty label as "Unspecified"', () => {
    const rows = ['A', 'B', 'C', 'D', 'E', '', 'A'].map((label, index) => ({ label, amount: (index + 1) * 10 }))
    const top = topFive(rows, 'label', 'amount')
    expect(top.map((entry) => entry.label)).toEqual(['A', 'Unspecified', 'E', 'D', 'C'])
    expect(top[0]).toEqual({ label: 'A', amount: 80, count: 2 })
  })
})

describe('a user bound to one store', () => {
  it.each([
    { name: 'a positive id', candidates: [3], store: '3' },
    { name: 'a positive id as text', candidates: ['7'], store: '7' },
    { name: '0, then the next candidate', candidates: [0, 5], store: '5' },
    { name: 'nothing usable', candidates: [0, -2, 'x', undefined, 1.5], store: null },
  ])('is bound by $name', ({ candidates, store }) => {
    expect(boundStore(...candidates)).toBe(store)
  })

  const options = { storeIds: [{ id: 1, name: 'Front Store' }, { id: 2, name: 'Back Store' }], staffIds: [{ id: 1, name: 'Ada Obi' }] }

  it('is offered and asked for its own store only, whatever was chosen', () => {
    const chosen = { ...NoChoices, lists: { storeIds: ['1'], staffIds: ['1'] } }
    const limited = limitedToStore(chosen, options, '2')
    expect(limited.options.storeIds).toEqual([{ id: 2, name: 'Back Store' }])
    expect(limited.options.staffIds).toBe(options.staffIds)
    expect(choiceParams(limited.choices)).toEqual({ storeIds: ['2'], staffIds: ['1'] })
  })

  it('leaves an unbound user\'s choices alone', () => {
    const chosen = { ...NoChoices, lists: { storeIds: ['1'] } }
    expect(limitedToStore(chosen, options, null)).toEqual({ choices: chosen, options })
  })
})

describe('the choices as the analyst reads them', () => {
  it('names the chosen records, keeps an unknown id as it is and sends "all" as null', () => {
    const choices = { lists: { storeIds: ['2'], staffIds: ['1', '9'] }, paymentTypes: ['cardAmount'], txFilter: 'all', discountedOnly: true }
    const options = { storeIds: [{ id: 2, name: 'Back Store' }], staffIds: [{ id: 1, name: 'Ada Obi' }] }
    expect(analystChoices(choices, options)).toEqual({
      storeNames: ['Back Store'],
      transactors: [],
      staffs: ['Ada Obi', '9'],
      types: [],
      outlets: [],
      devices: [],
      departments: [],
      categories: [],
      manufacturers: [],
      brands: [],
      txFilter: null,
      discountedOnly: true,
      paymentTypes: ['Card'],
    })
    expect(analystChoices({ ...NoChoices, txFilter: 'refundOnly' }, {}).txFilter).toBe('refundOnly')
  })
})
