import { describe, expect, it } from 'vitest'
import { adjustmentAmountText, adjustmentBody, adjustmentForm, appliedQuery, matchesAdjustment } from './adjustmentRules.ts'

const form = { staffId: '11', type: 'earning' as const, amount: '2500', remarks: ' Night shift cover ', date: '2026-12-16' }
const applied = { adjustmentId: 5, staffId: 12, staff: 'Tunde Bakare', remarks: 'October overtime', credit: 0, debit: 8000, date: '2026-10-31', applied: true }

describe('payroll adjustments', () => {
  it.each([
    { type: 'earning' as const, credit: 2500, debit: 0 },
    { type: 'deduction' as const, credit: 0, debit: 2500 },
  ])('an $type sends its amount on its own side and 0 on the other', ({ type, credit, debit }) => {
    expect(adjustmentBody({ ...form, type })).toEqual({ body: { staffId: 11, remarks: 'Night shift cover', credit, debit, date: '2026-12-16' } })
  })

  it.each([
    { change: { amount: '0.009' }, field: 'amount', problem: 'Enter an amount of at least 0.01.' },
    { change: { amount: '' }, field: 'amount', problem: 'Enter an amount of at least 0.01.' },
    { change: { remarks: '   ' }, field: 'remarks', problem: 'Enter the reason.' },
    { change: { remarks: 'r'.repeat(451) }, field: 'remarks', problem: 'A reason has at most 450 characters.' },
    { change: { staffId: '' }, field: 'staffId', problem: 'Choose a staff member.' },
  ])('refuses $change', ({ change, field, problem }) => {
    expect(adjustmentBody({ ...form, ...change })).toEqual({ problems: { [field]: problem } })
  })

  it('keeps a reason of exactly 450 characters', () => {
    expect(adjustmentBody({ ...form, remarks: 'r'.repeat(450) })).toHaveProperty('body.remarks', 'r'.repeat(450))
  })

  it('asks Pending as not applied, Applied as applied, All without the filter', () => {
    expect([appliedQuery('pending'), appliedQuery('applied'), appliedQuery('all')]).toEqual([false, true, undefined])
  })

  it('shows a deduction with a minus and an earning with a plus', () => {
    const money = (amount: number) => `₦${String(amount)}`
    expect(adjustmentAmountText(applied, money)).toBe('−₦8000')
    expect(adjustmentAmountText({ credit: 2500, debit: 0 }, money)).toBe('+₦2500')
  })

  it.each([['tunde', true], ['OVERTIME', true], ['applied', true], ['pending', false], ['Ann', false], ['', true]])('search "%s" matches: %s', (search, matches) => {
    expect(matchesAdjustment(applied, search)).toBe(matches)
  })

  it('edits a deduction on its own side', () => {
    expect(adjustmentForm(applied, '2026-12-16')).toEqual({ staffId: '12', type: 'deduction', amount: '8000', remarks: 'October overtime', date: '2026-10-31' })
  })
})
