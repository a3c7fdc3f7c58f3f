import { useQuery } from '@tanstack/react-query'
import { ExpenseService, type DetailsQuery, type SummaryQuery } from './expenseService.ts'
import { expenseCategoryKeys, expenseKeys, expenseLookupKeys } from './queryKeys.ts'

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
