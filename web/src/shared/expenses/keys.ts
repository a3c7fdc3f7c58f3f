import { keyFamily } from '../../platform/query/keyFamily.ts'

// Expense categories are cached by the expenses page and by the catalogue's
// product form, each under its own list; a write invalidates both.
export const expenseCategoryKeys = keyFamily('expenseCategories')
