import { describe, expect, it } from 'vitest'
import { exemptionBody, exemptionForm, matchesExemption } from './exemptionRules.ts'

const form = { staffId: '11', type: '1' as const, description: ' Stock count ', date: '2026-12-16' }
const pending = { id: 8, staffId: 11, staff: 'Ann Okafor', description: 'Traffic on the bridge', type: 0, date: '2026-12-15T00:00:00', applied: false }

describe('attendance exemptions', () => {
  it('sends the type as a number and the reason trimmed', () => {
    expect(exemptionBody(form)).toEqual({ body: { staffId: 11, description: 'Stock count', type: 1, date: '2026-12-16' } })
  })

  it.each([
    { change: { description: ' ' }, field: 'description', problem: 'Enter the reason.' },
    { change: { description: 'r'.repeat(51) }, field: 'description', problem: 'A reason has at most 50 characters.' },
    { change: { staffId: '' }, field: 'staffId', problem: 'Choose a staff member.' },
    { change: { date: '' }, field: 'date', problem: 'Enter the effective date.' },
  ])('refuses $change', ({ change, field, problem }) => {
    expect(exemptionBody({ ...form, ...change })).toEqual({ problems: { [field]: problem } })
  })

  it('opens an exemption as it was saved', () => {
    expect(exemptionForm(pending, '2026-12-17')).toEqual({ staffId: '11', type: '0', description: 'Traffic on the bridge', date: '2026-12-15' })
  })

  it.each([
    ['ann', true],
    ['bridge', true],
    ['lateness', true],
    ['overtime', false],
    ['pending', true],
    ['applied', false],
  ])('search "%s" matches: %s', (search, expected) => {
    expect(matchesExemption(pending, search)).toBe(expected)
  })
})
