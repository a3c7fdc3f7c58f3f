import { describe, expect, it } from 'vitest'
import { csvText } from '../../../platform/export/csv.ts'
import { enrolmentBody, enrolmentForm } from './enrolmentForm.ts'
import { compareValues, matchesStaffFilter, pensionState, staffCsvRows } from './enrolmentRules.ts'
import type { PayrollStaff } from './enrolmentService.ts'

const member: PayrollStaff = {
  staffId: 11, staff: 'Ann "Annie" Okafor', outlet: 'Lekki', bankId: 1, bank: 'Harbour Bank', accountNo: '0011223344', attendanceGroupId: 1, attendanceGroup: 'Day shift',
  pensionManagerId: 1, pensionManager: 'Keel Pensions', pensionAccountNo: 'PEN-1', pensionExempt: false, salary: 150000, premiums: [{ premiumId: 3, credit: 20000, debit: 0 }],
}

describe('payroll staff enrolment', () => {
  it.each([
    { exempt: false, managerId: 1, state: 'assigned' },
    { exempt: false, managerId: null, state: 'unassigned' },
    { exempt: true, managerId: 1, state: 'exempt' },
    { exempt: true, managerId: null, state: 'exempt' },
  ])('exempt $exempt with manager $managerId is $state', ({ exempt, managerId, state }) => {
    const shaped = { ...member, pensionExempt: exempt, pensionManagerId: managerId }
    expect(pensionState(shaped)).toBe(state)
    expect(matchesStaffFilter(shaped, { bankId: null, attendanceGroupId: null, pension: state as 'assigned' })).toBe(true)
  })

  it('filters by bank and attendance group', () => {
    expect(matchesStaffFilter(member, { bankId: 2, attendanceGroupId: null, pension: 'all' })).toBe(false)
    expect(matchesStaffFilter(member, { bankId: 1, attendanceGroupId: 2, pension: 'all' })).toBe(false)
    expect(matchesStaffFilter(member, { bankId: 1, attendanceGroupId: 1, pension: 'all' })).toBe(true)
  })

  it('sorts numbers as numbers and text numerically, case aside', () => {
    expect([10, 9, 100].sort(compareValues)).toEqual([9, 10, 100])
    expect(['staff 10', 'Staff 9', 'staff 1'].sort(compareValues)).toEqual(['staff 1', 'Staff 9', 'staff 10'])
  })

  it('exports the columns quoted, inner quotes doubled', () => {
    expect(csvText(staffCsvRows([member, { ...member, staff: 'Tunde', pensionExempt: true }])).split('\n')).toEqual([
      '"Staff","Outlet","Bank","Account number","Attendance group","Pension","Configured pay"',
      '"Ann ""Annie"" Okafor","Lekki","Harbour Bank","0011223344","Day shift","Keel Pensions","150000"',
      '"Tunde","Lekki","Harbour Bank","0011223344","Day shift","Exempt","150000"',
    ])
  })

  it('saves the pay components as read, and no pension for an exempt member', () => {
    const form = { ...enrolmentForm(member), pensionExempt: true }
    expect(enrolmentBody(form)).toEqual({
      body: { staffId: 11, bankId: 1, accountNo: '0011223344', attendanceGroupId: 1, pensionManagerId: null, pensionAccountNo: '', pensionExempt: true, premiums: [{ premiumId: 3, credit: 20000, debit: 0 }] },
    })
  })

  it.each([
    { change: { bankId: '' }, field: 'bankId', problem: 'Choose a payroll bank.' },
    { change: { accountNo: ' ' }, field: 'accountNo', problem: 'Enter the account number.' },
    { change: { accountNo: '1'.repeat(21) }, field: 'accountNo', problem: 'An account number has at most 20 characters.' },
    { change: { attendanceGroupId: '' }, field: 'attendanceGroupId', problem: 'Choose an attendance group.' },
  ])('refuses $change', ({ change, field, problem }) => {
    expect(enrolmentBody({ ...enrolmentForm(member), ...change })).toEqual({ problems: { [field]: problem } })
  })
})
