import { queryOptions, useQuery } from '@tanstack/react-query'
import { paymentAccountKeys } from './keys.ts'
import { TransactorAccountService } from './transactorAccountService.ts'

// The cash and bank accounts money may move through; they seldom change.
export const paymentAccountsQuery = () => queryOptions({ queryKey: paymentAccountKeys.lists(), queryFn: TransactorAccountService.getPaymentAccounts, staleTime: 10 * 60_000 })

export const usePaymentAccounts = () => useQuery(paymentAccountsQuery())
