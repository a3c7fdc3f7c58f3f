import { keyFamily } from '../../platform/query/keyFamily.ts'

// Customers and suppliers wherever they are cached: the accounts list and the
// searches that pick one.
export const transactorKeys = {
  ...keyFamily('transactorAccounts'),
  search: (text: string) => ['transactorAccounts', 'search', text] as const,
}
export const paymentAccountKeys = keyFamily('paymentAccounts')
