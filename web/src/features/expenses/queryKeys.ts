import { keyFamily } from '../../platform/query/keyFamily.ts'

export const expenseKeys = keyFamily('expenses')
export const expenseCategoryKeys = keyFamily('expenseCategories')
export const expenseLookupKeys = keyFamily('expenseLookups')
