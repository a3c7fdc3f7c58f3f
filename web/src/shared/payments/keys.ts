import { keyFamily } from '../../platform/query/keyFamily.ts'

// The card accounts (`list({ fresh })`: fresh is straight from the service,
// without the cached fallback) and the bank payments the service already knows.
export const cardAccountKeys = keyFamily('cardAccounts')
export const bankDepositKeys = keyFamily('bankDeposits')
