import { infiniteQueryOptions, queryOptions, useQuery, useQueryClient } from '@tanstack/react-query'
import { useCallback } from 'react'
import { readReply } from '../../platform/api/readReply.ts'
import { LocalStorageKey } from '../../platform/storage/storageKeys.ts'
import { TransactorAccountService, transactorKeys, type TransactorAccount } from '../../shared/transactorAccounts/index.ts'
import type { ReportFilters } from '../../shared/transactorAccounts/transactorAccountService.ts'
import { AccountExtraReads } from './accountExtraReads.ts'
import { loadOptions } from './customerOptions.ts'
import { ProfileReply, type ExtensionKind } from './extensionProfiles.ts'
import { couponCountKeys, customerOptionKeys, extensionProfileKeys, profileExtraKeys, supplierProductKeys, transactionTypeKeys, transactorReportKeys } from './queryKeys.ts'
import type { ReportKind } from './reportKinds.ts'
import { loadSupplierProducts } from './supplierProducts.ts'
import { mergeAccounts } from './transactorRows.ts'

// Loaded once with the list; a failure leaves the columns empty.
const once = { staleTime: Infinity, retry: false } as const

// The query options of a transactor's own reads.
export const AccountQueries = {
  couponCounts: () => queryOptions({ ...AccountExtraReads.getCouponCounts.query(couponCountKeys.lists()), ...once }),
  profileExtras: () => queryOptions({ ...AccountExtraReads.getProfileExtras.query(profileExtraKeys.lists()), ...once }),
  customerOptions: (customerId: number | null, enabled: boolean) =>
    queryOptions({ queryKey: customerOptionKeys.detail(customerId ?? 'new'), queryFn: () => loadOptions(customerId), enabled, staleTime: 0 }),
  supplierProducts: (supplierId: number) => queryOptions({ queryKey: supplierProductKeys.detail(supplierId), queryFn: () => loadSupplierProducts(supplierId) }),
  profileOptions: () => queryOptions({ queryKey: extensionProfileKeys.list('options'), queryFn: TransactorAccountService.getProfileOptions, staleTime: 10 * 60_000 }),
  extensionProfile: (transactorId: number, kind: ExtensionKind) =>
    queryOptions({
      queryKey: extensionProfileKeys.detail({ transactorId, kind }),
      queryFn: async () => readReply(ProfileReply, (await TransactorAccountService.getExtensionProfile(transactorId, kind)) ?? null, `Get ${kind} profile`),
    }),
  // Only the transactions report is narrowed by type.
  transactionTypes: (kind: ReportKind) =>
    queryOptions({ queryKey: transactionTypeKeys.lists(), queryFn: ({ signal }) => TransactorAccountService.getTransactionTypes(signal), enabled: kind === 'transactions', retry: false }),
  // A new key drops the request in flight (its signal aborts) and starts again.
  report: (transactorId: number, kind: ReportKind, filters: Omit<ReportFilters, 'cursor'>) =>
    infiniteQueryOptions({
      queryKey: transactorReportKeys.list({ transactorId, kind, ...filters }),
      queryFn: ({ pageParam, signal }) => TransactorAccountService.getTransactorReport(transactorId, kind, { ...filters, cursor: pageParam }, signal),
      initialPageParam: null as string | null,
      getNextPageParam: (last) => (last.page.hasMore ? (last.page.nextCursor ?? null) : null),
      retry: false,
    }),
}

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
