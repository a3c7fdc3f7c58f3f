export const PayrollBase = '/operations/payroll'
export const runsPath = `${PayrollBase}/runs`
export const runPath = (payrollId: number): string => `${runsPath}/${String(payrollId)}`
