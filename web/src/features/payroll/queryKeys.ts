import { keyFamily } from '../../platform/query/keyFamily.ts'

export const payrollRunKeys = keyFamily('payroll-runs')
