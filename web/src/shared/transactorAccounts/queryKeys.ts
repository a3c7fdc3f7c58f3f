import { keyFamily } from '../../platform/query/keyFamily.ts'

export const transactorKeys = keyFamily('transactorAccounts')
export const paymentAccountKeys = keyFamily('paymentAccounts')
