import { describe, expect, it } from 'vitest'
import { termBody } from './supplyTermForm.ts'

describe("a supplier's standing terms", () => {
  it.each([
    [{ isSOR: true, soldPercent: '80', dueDays: '30' }, { body: { isSOR: true, sorThresholdPercent: 80, paymentDueDays: null } }],
    [{ isSOR: true, soldPercent: '0', dueDays: '' }, { problem: 'Enter a sold percentage from 1 to 100.' }],
    [{ isSOR: false, soldPercent: '80', dueDays: '30' }, { body: { isSOR: false, sorThresholdPercent: null, paymentDueDays: 30 } }],
    [{ isSOR: false, soldPercent: '', dueDays: ' ' }, { body: { isSOR: false, sorThresholdPercent: null, paymentDueDays: null } }],
    [{ isSOR: false, soldPercent: '', dueDays: '2.5' }, { problem: 'Enter the payment days as a whole number of 0 or more.' }],
  ])('saves %j as %j', (form, outcome) => {
    expect(termBody(form)).toEqual(outcome)
  })
})
