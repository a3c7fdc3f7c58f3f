import { useQuery, useQueryClient } from '@tanstack/react-query'
import { useCallback } from 'react'
import { LocalStorageKey } from '../../platform/storage/storageKeys.ts'
import { TransactorAccountService, transactorKeys, type TransactorAccount } from '../../shared/transactorAccounts/index.ts'
import { mergeAccounts } from './transactorRows.ts'

const remember = (): void => {
  localStorage.setItem(LocalStorageKey.accountsLastFetch, new Date().toISOString())
}

// Every transactor account; a full load stores its time for the partial reloads.
export function useTransactorAccounts() {
  return useQuery({
    queryKey: transactorKeys.lists(),
    queryFn: async () => {
      const accounts = await TransactorAccountService.getAccounts()
      remember()
      return accounts
    },
    staleTime: 2 * 60_000,
  })
}

// On "accounts.changed": only what changed since the last load, merged into the list.
export function usePartialAccountsReload(): () => Promise<void> {
  const client = useQueryClient()
  return useCallback(async () => {
    try {
      const changed = await TransactorAccountService.getAccounts(undefined, localStorage.getItem(LocalStorageKey.accountsLastFetch))
      remember()
      client.setQueryData<TransactorAccount[]>(transactorKeys.lists(), (current) => mergeAccounts(current ?? [], changed))
    } catch (error) {
      console.error('✗ Error handling accounts.changed notification:', error)
    }
  }, [client])
}
