import { useEffect, useState } from 'react'
import { useQueries, useQuery } from '@tanstack/react-query'
import { fetchAllStores, storesOf, type SalesStore } from '../../shared/stores/storeList.ts'
import { storeKeys } from '../../shared/stores/keys.ts'
import { ExpenseService, type DetailsQuery, type SummaryQuery } from './expenseService.ts'
import type { LineDraft, LinkedProducts } from './expenseForm.ts'
import { expenseCategoryKeys, expenseKeys, expenseLookupKeys, scheduleKeys } from './queryKeys.ts'

const Minute = 60_000

export const useExpenseCategories = () => useQuery({ queryKey: expenseCategoryKeys.list('expense-records'), queryFn: ({ signal }) => ExpenseService.getCategories(signal) })

export const useExpenseSummary = (query: SummaryQuery, enabled: boolean) =>
  useQuery({ queryKey: expenseKeys.list({ view: 'summary', ...query }), queryFn: ({ signal }) => ExpenseService.getExpenseSummaryPage(query, signal), enabled })

export const useExpenseDetails = (query: DetailsQuery, enabled: boolean) =>
  useQuery({ queryKey: expenseKeys.list({ view: 'details', ...query }), queryFn: ({ signal }) => ExpenseService.getExpenseDetails(query, signal), enabled })

// A lookup list that fails to load stays empty: the form still opens.
function useLookup<T>(name: string, load: (signal: AbortSignal) => Promise<T[]>) {
  const query = useQuery({ queryKey: expenseLookupKeys.list(name), queryFn: ({ signal }) => load(signal), staleTime: 5 * Minute })
  return query.data ?? []
}

export const useExpenseLookups = () => ({
  expenseAccounts: useLookup('accounts', ExpenseService.getAccounts),
  assetAccounts: useLookup('asset-accounts', ExpenseService.getAssetAccounts),
  paymentAccounts: useLookup('payment-accounts', ExpenseService.getPaymentAccounts),
  outlets: useLookup('outlets', (signal) => ExpenseService.filterOptions('outlets', signal)),
  vendors: useLookup('vendors', (signal) => ExpenseService.filterOptions('transactors', signal)),
  staff: useLookup('staff', (signal) => ExpenseService.filterOptions('staff', signal)),
})
export type ExpenseLookups = ReturnType<typeof useExpenseLookups>

// The products linked to each category the lines name, read once per
// category; a category whose list fails to load asks for no product.
// `pending` while a list is still on its way, so nothing goes without it.
export function useLinkedProducts(lines: readonly LineDraft[]): { linked: LinkedProducts; pending: boolean } {
  const ids = [...new Set(lines.map((line) => Number(line.itemId)).filter((itemId) => itemId > 0))]
  const answers = useQueries({
    queries: ids.map((itemId) => ({ queryKey: expenseLookupKeys.list({ categoryProducts: itemId }), queryFn: ({ signal }: { signal: AbortSignal }) => ExpenseService.getCategoryProducts(itemId, signal), staleTime: 5 * Minute, retry: false })),
  })
  return { linked: new Map(ids.map((itemId, index) => [itemId, answers[index].data ?? []])), pending: answers.some((answer) => answer.isPending) }
}

const SearchDelay = 300

// Products matching what was typed, asked 300 ms after the typing stops; an
// answer for an earlier text is never shown, for each text is its own query.
export function useProductSearch(text: string, storeId: string) {
  const [asked, setAsked] = useState('')
  useEffect(() => {
    const timer = setTimeout(() => { setAsked(text.trim()) }, SearchDelay)
    return () => { clearTimeout(timer) }
  }, [text])
  const current = asked === text.trim() ? asked : ''
  const query = useQuery({
    queryKey: expenseLookupKeys.list({ products: current, storeId }),
    queryFn: ({ signal }) => ExpenseService.searchProducts(current, Number(storeId), signal),
    enabled: current !== '' && storeId !== '',
    retry: false,
  })
  return { ...query, searching: current !== '' && storeId !== '' }
}

// Every store, read once a picker opens: those of an outlet are its own when
// the stores say which outlet they belong to.
export function useStores() {
  return useQuery({ queryKey: storeKeys.list('all'), queryFn: async () => storesOf(await fetchAllStores()), retry: false })
}

const outletOf = (store: SalesStore): unknown => store.outletId ?? store.OutletId

export const storesOfOutlet = (stores: readonly SalesStore[], outletId: string): SalesStore[] =>
  stores.some((store) => outletOf(store) !== undefined) ? stores.filter((store) => String(outletOf(store)) === outletId) : [...stores]

export const useExpenseJournal = (journalId: number) =>
  useQuery({ queryKey: expenseKeys.detail({ journal: journalId }), queryFn: ({ signal }) => ExpenseService.getJournalDetail(journalId, signal), retry: false })

export const useRecurringSchedules = () => useQuery({ queryKey: scheduleKeys.lists(), queryFn: ({ signal }) => ExpenseService.getRecurringSchedules(signal), retry: false })

export const useScheduleLogs = (scheduleId: number) =>
  useQuery({ queryKey: scheduleKeys.detail({ logs: scheduleId }), queryFn: ({ signal }) => ExpenseService.getScheduleLogs(scheduleId, signal), retry: false })

export const useAmortizationPlan = (journalId: number) =>
  useQuery({ queryKey: expenseKeys.detail({ plan: journalId }), queryFn: ({ signal }) => ExpenseService.getPrepaidExpenseDetail(journalId, signal), retry: false })
