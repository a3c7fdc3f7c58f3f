import { useMutation, useQuery, useQueryClient } from '@tanstack/react-query'
import { ApiError } from '../../platform/api/apiError.ts'
import { AccountingService } from './accountingService.ts'
import type { TabName } from './tabs/accountingTab.ts'
import { entryRequest, type EntryKind, type EntryValues } from './entryForm.ts'
import { accountingCatalogueKeys, accountingRowKeys } from './queryKeys.ts'

export const useAccountingCatalogue = () => useQuery({ queryKey: accountingCatalogueKeys.all, queryFn: AccountingService.catalogue })

// The rows of a tab that has its own list; the account tabs read the catalogue.
export const useTabRows = <Row,>(tab: TabName, read: () => Promise<Row[]>) => useQuery({ queryKey: accountingRowKeys.list(tab), queryFn: read })

export const isConflict = (error: unknown): boolean => error instanceof ApiError && error.status === 409

// Saves an entry with its form's requestId; the same form may be sent again.
// A conflict means the service's records moved on: the page reloads them.
export function useSaveEntry() {
  const client = useQueryClient()
  const reload = () => Promise.all([client.invalidateQueries({ queryKey: accountingCatalogueKeys.all }), client.invalidateQueries({ queryKey: accountingRowKeys.all })])
  return useMutation({
    mutationFn: ({ kind, values }: { kind: EntryKind; values: EntryValues }) => {
      const request = entryRequest(kind, values)
      return AccountingService.write(request.method, request.path, request.body)
    },
    // The requestId makes a repeat harmless: one more try when no answer came.
    retry: (count: number, error: unknown) => count < 1 && error instanceof ApiError && error.status === 0,
    onSuccess: reload,
    onError: async (error) => {
      if (isConflict(error)) await reload()
    },
  })
}
