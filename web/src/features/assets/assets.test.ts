import { describe, expect, it } from 'vitest'
import { ApiError } from '../../platform/api/apiError.ts'
import { approvedText, assetBody, assetFormRefusal, newAssetForm, usefulLifeDays, type AssetForm } from './assetForm.ts'
import { assetFailureText } from './assetService.ts'

const complete = (changes: Partial<AssetForm> = {}): AssetForm => ({
  ...newAssetForm(false, new Date('2026-12-16T10:00:00Z')),
  description: 'Office desk',
  tagNo: 'FA-001',
  categoryId: '1',
  supplierId: '19',
  assetAccountId: '30',
  depreciationAccountId: '31',
  currentValue: '1200',
  ...changes,
})

describe('fixed assets', () => {
  it.each([
    { life: 2, unit: 'years' as const, days: 730 },
    { life: 3, unit: 'months' as const, days: 90 },
    { life: 45, unit: 'days' as const, days: 45 },
    { life: 1.5, unit: 'years' as const, days: 548 },
  ])('$life $unit is $days days', ({ life, unit, days }) => {
    expect(usefulLifeDays(life, unit)).toBe(days)
  })

  it.each([
    { name: 'a complete form', changes: {}, text: null },
    { name: 'scrap value equal to the value', changes: { scrapValue: '1200' }, text: null },
    { name: 'scrap value above the value', changes: { scrapValue: '1200.01' }, text: 'Check the asset value, scrap value and useful life.' },
    { name: 'no value', changes: { currentValue: '0' }, text: 'Check the asset value, scrap value and useful life.' },
    { name: 'a useful life under a day', changes: { usefulLife: '0', usefulLifeUnit: 'days' as const }, text: 'Check the asset value, scrap value and useful life.' },
    { name: 'no vendor', changes: { supplierId: '' }, text: 'Complete all required asset fields.' },
    { name: 'a blank tag', changes: { tagNo: '  ' }, text: 'Complete all required asset fields.' },
    { name: 'no purchase date', changes: { purchaseDate: '' }, text: 'Complete all required asset fields.' },
    { name: 'no depreciation start', changes: { startDate: '' }, text: 'Complete all required asset fields.' },
    { name: 'a payment without its date', changes: { amountPaid: '500', paymentDate: '' }, text: 'Complete all required asset fields.' },
    { name: 'a value below 0.01', changes: { currentValue: '0.001' }, text: 'Check the asset value, scrap value and useful life.' },
    { name: 'a useful life of 1.5 years', changes: { usefulLife: '1.5' }, text: 'Check the asset value, scrap value and useful life.' },
    { name: 'a purchase date after today', changes: { purchaseDate: '2999-01-01' }, text: 'The purchase and payment dates cannot be after today.' },
    { name: 'a payment date after today', changes: { amountPaid: '500', paymentDate: '2999-01-01' }, text: 'The purchase and payment dates cannot be after today.' },
    { name: 'an existing asset paid nothing, whatever its payment date', changes: { existing: true, paymentDate: '2999-01-01' }, text: null },
  ])('$name: $text', ({ changes, text }) => {
    expect(assetFormRefusal(complete(changes))).toBe(text)
  })

  it('starts a new form on the UTC date with one year of life', () => {
    expect(newAssetForm(true, new Date('2026-12-16T23:30:00Z'))).toMatchObject({ purchaseDate: '2026-12-16', startDate: '2026-12-16', paymentDate: '2026-12-16', usefulLife: '1', usefulLifeUnit: 'years', scrapValue: '0', amountPaid: '0', paymentModeId: '0', existing: true })
  })

  it('sends no payment when nothing was paid, and the payment when something was', () => {
    expect(assetBody(complete({ usefulLife: '2' }))).toMatchObject({ amountPaid: 0, paymentAccountId: null, paymentModeId: null, paymentDate: null, paymentReference: null, usefulLifeDays: 730, usefulLife: 2, usefulLifeUnit: 'years', categoryId: 1, currentValue: 1200 })
    expect(assetBody(complete({ amountPaid: '500', paymentAccountId: '21', paymentModeId: '4', paymentReference: ' TRF-9 ' }))).toMatchObject({ amountPaid: 500, paymentAccountId: 21, paymentModeId: 4, paymentDate: '2026-12-16', paymentReference: 'TRF-9' })
  })

  it.each([
    { posted: 1, text: 'Schedule approved; 1 due entry posted.' },
    { posted: 3, text: 'Schedule approved; 3 due entries posted.' },
    { posted: 0, text: 'Schedule approved.' },
    { posted: null, text: 'Schedule approved.' },
  ])('approval posting $posted says "$text"', ({ posted, text }) => {
    expect(approvedText(posted)).toBe(text)
  })

  it('shows the service errors, else its message, else our words', () => {
    expect(assetFailureText(new ApiError({ title: 'Bad', status: 400 }, { errors: ['Tag is taken.', 'Vendor is closed.'] }))).toBe('Tag is taken. Vendor is closed.')
    expect(assetFailureText(new ApiError({ title: 'Asset not found.', status: 404 }))).toBe('Asset not found.')
    expect(assetFailureText(new Error('boom'))).toBe('The request could not be completed.')
  })

  it.each(['Forbidden', 'Bad Request', 'Internal Server Error'])('a refusal titled only "%s" reads in our words', (word) => {
    expect(assetFailureText(new ApiError({ title: word, status: 403 }))).toBe('The request could not be completed.')
  })
})
