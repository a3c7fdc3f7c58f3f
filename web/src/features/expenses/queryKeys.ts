import { keyFamily } from '../../platform/query/keyFamily.ts'

export const expenseKeys = keyFamily('expenses')
export { expenseCategoryKeys } from '../../shared/expenses/keys.ts'
export const expenseLookupKeys = keyFamily('expenseLookups')
export const scheduleKeys = keyFamily('expenseSchedules')
