import { describe, expect, it } from 'vitest'
import { PayrollRunReader, type PayrollRun } from './runReaders.ts'
import { canApprove, canIgnoreItem, canRecordPayment, monthText, runBanks, runPayments, runStatusText } from './runRules.ts'

const run = (status: number, wages: unknown[] = []): PayrollRun => PayrollRunReader.parse({ payrollId: 7, valueDate: '2024-03-01', status, wages })
const roles = (...held: number[]) => (role: number) => held.includes(role)
const item = (canBeIgnored: boolean) => ({ itemId: 1, remarks: 'Lateness', credit: 0, debit: 100, canBeIgnored })

describe('a payroll run', () => {
  it.each([
    { status: 0, text: 'Pending', held: [48], approve: true, pay: false },
    { status: 0, text: 'Pending', held: [47], approve: false, pay: false },
    { status: 1, text: 'Approved', held: [48], approve: false, pay: true },
    { status: 1, text: 'Approved', held: [47], approve: false, pay: false },
    { status: 2, text: 'Completed', held: [47, 48], approve: false, pay: false },
    { status: 5, text: 'Unknown', held: [47, 48], approve: false, pay: false },
  ])('$text with roles $held: approve $approve, record payment $pay', ({ status, text, held, approve, pay }) => {
    expect(runStatusText(status)).toBe(text)
    expect(canApprove(run(status), roles(...held))).toBe(approve)
    expect(canRecordPayment(run(status), roles(...held))).toBe(pay)
  })

  it.each([
    { status: 0, ignorable: true, held: [47], allowed: true },
    { status: 0, ignorable: false, held: [47], allowed: false },
    { status: 0, ignorable: true, held: [48], allowed: false },
    { status: 1, ignorable: true, held: [47], allowed: false },
  ])('an item of a run in state $status, ignorable $ignorable, with roles $held may be ignored: $allowed', ({ status, ignorable, held, allowed }) => {
    expect(canIgnoreItem(run(status), item(ignorable), roles(...held))).toBe(allowed)
  })

  it('pays once per distinct payroll bank, and not before every bank has an account', () => {
    const wages = [
      { wageId: 1, bankId: 1, bank: 'Harbour Bank' },
      { wageId: 2, bankId: 2, bank: 'Marina Trust' },
      { wageId: 3, bankId: 1, bank: 'Harbour Bank' },
      { wageId: 4, bankId: null, bank: '' },
    ]
    const banks = runBanks(run(1, wages).wages)
    expect(banks).toEqual([
      { bankId: 1, name: 'Harbour Bank' },
      { bankId: 2, name: 'Marina Trust' },
      { bankId: null, name: 'Unconfigured payroll bank' },
    ])
    expect(runPayments(banks, { 1: 5, 2: 1 })).toBeNull()
    expect(runPayments(banks, { 1: 5, 2: 1, null: 9 })).toEqual([
      { payrollBankId: 1, cashAccountId: 5 },
      { payrollBankId: 2, cashAccountId: 1 },
      { payrollBankId: null, cashAccountId: 9 },
    ])
  })

  it('names its month', () => {
    expect(monthText('2024-03-01T00:00:00')).toBe('March 2024')
  })
})
