import { keyFamily } from '../../platform/query/keyFamily.ts'

export const payrollRunKeys = keyFamily('payroll-runs')
export const payrollBankKeys = keyFamily('payroll-banks')
export const pensionManagerKeys = keyFamily('pension-managers')
export const staffLoanKeys = keyFamily('staff-loans')
export const payrollStaffKeys = keyFamily('payroll-staff')
export const payrollInputKeys = keyFamily('payroll-inputs')
export const attendanceGroupKeys = keyFamily('attendance-groups')
export const payrollTaxKeys = keyFamily('payroll-tax-configuration')
