import { useQuery } from '@tanstack/react-query'
import { bankAccountKeys } from '../bankAccounts/keys.ts'
import { bankDepositKeys, cardAccountKeys } from './keys.ts'
import { BankService, type BankAccount, type BankDeposit } from './bankService.ts'
import { CardService } from './cardService.ts'

// The lists the payment dialogs load when they open; a dialog always reads them anew.

export type Loaded<T> = { status: 'loading' } | { status: 'ready'; items: T[] } | { status: 'failed'; message: string }

function loaded<T>(query: { data?: T[]; error: Error | null; isPending: boolean }): Loaded<T> {
  if (query.data !== undefined) return { status: 'ready', items: query.data }
  if (query.error) return { status: 'failed', message: query.error.message }
  return { status: 'loading' }
}

const once = { retry: false, staleTime: 0, gcTime: 0, refetchOnWindowFocus: false } as const

export function useBankAccounts(fresh: boolean, enabled = true): Loaded<BankAccount> {
  return loaded(
    useQuery({
      queryKey: bankAccountKeys.of(fresh),
      queryFn: () => (fresh ? BankService.fetchBankAccounts() : BankService.fetchBankAccountsWithFallback()),
      enabled,
      ...once,
    }),
  )
}

export function useCardAccounts(fresh: boolean, enabled = true): Loaded<BankAccount> {
  return loaded(
    useQuery({
      queryKey: cardAccountKeys.list({ fresh }),
      queryFn: () => (fresh ? CardService.fetchCardAccounts() : CardService.fetchCardAccountsWithFallback()),
      enabled,
      ...once,
    }),
  )
}

export function useBankDeposits(): { list: Loaded<BankDeposit>; refresh: () => void } {
  const query = useQuery({ queryKey: bankDepositKeys.lists(), queryFn: () => BankService.fetchBankDeposits(), ...once })
  return {
    list: loaded(query),
    refresh: () => {
      void query.refetch()
    },
  }
}
