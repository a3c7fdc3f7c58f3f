import { describe, expect, it } from 'vitest'
import { loanActions, loanRequest, loanStatusText } from './loanRules.ts'

const form = { staffId: '11', amount: '50000', installment: '5000', valueDate: '2026-12-16', startDate: '2027-01-31' }

describe('staff loans', () => {
  it.each([
    { status: 0, text: 'Pending' },
    { status: 1, text: 'Approved' },
    { status: 2, text: 'Disbursed' },
    { status: 7, text: 'Unknown' },
  ])('status $status reads $text', ({ status, text }) => {
    expect(loanStatusText(status)).toBe(text)
  })

  it.each([
    { status: 0, roles: [45], actions: ['approve', 'reject'] },
    { status: 1, roles: [45], actions: ['disburse'] },
    { status: 2, roles: [45], actions: [] },
    { status: 0, roles: [44], actions: [] },
    { status: 1, roles: [44], actions: [] },
  ])('a loan of status $status offers $actions to roles $roles', ({ status, roles, actions }) => {
    expect(loanActions(status, (role) => roles.includes(role))).toEqual(actions)
  })

  it('sends the amounts as numbers and the dates as entered', () => {
    expect(loanRequest(form)).toEqual({ request: { staffId: 11, amount: 50000, installment: 5000, valueDate: '2026-12-16', startDate: '2027-01-31' } })
    expect(loanRequest({ ...form, installment: '50000' })).toHaveProperty('request.installment', 50000)
  })

  it.each([
    { change: { installment: '50000.01' }, field: 'installment', problem: 'The installment cannot be above the loan amount.' },
    { change: { amount: '0' }, field: 'amount', problem: 'Enter an amount of at least 0.01.' },
    { change: { amount: 'abc' }, field: 'amount', problem: 'Enter an amount of at least 0.01.' },
    { change: { installment: '0.009' }, field: 'installment', problem: 'Enter an installment of at least 0.01.' },
    { change: { installment: '' }, field: 'installment', problem: 'Enter an installment of at least 0.01.' },
    { change: { staffId: '' }, field: 'staffId', problem: 'Choose a staff member.' },
    { change: { startDate: '' }, field: 'startDate', problem: 'Enter the first repayment date.' },
  ])('refuses $change', ({ change, field, problem }) => {
    expect(loanRequest({ ...form, ...change })).toEqual({ problems: { [field]: problem } })
  })
})
