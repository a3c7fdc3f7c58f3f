import { useQuery, useQueryClient } from '@tanstack/react-query'
import { useWrite } from '../../shared/attemptKeys/index.ts'
import { ApiError } from '../../platform/api/apiError.ts'
import { AccountingService, saveEntry } from './accountingService.ts'
import type { TabName } from './tabs/accountingTab.ts'
import { entryRequest, type EntryKind, type EntryValues } from './entryForm.ts'
import { accountingCatalogueKeys, accountingRowKeys } from './queryKeys.ts'

export const useAccountingCatalogue = () => useQuery({ queryKey: accountingCatalogueKeys.all, queryFn: AccountingService.catalogue })

// The rows of a tab that has its own list; the account tabs read the catalogue.
export const useTabRows = <Row,>(tab: TabName, read: () => Promise<Row[]>) => useQuery({ queryKey: accountingRowKeys.list(tab), queryFn: read })

export const isConflict = (error: unknown): boolean => error instanceof ApiError && error.status === 409

// Saves an entry as a keyed write under its `requestId`: the key belongs to
// the values sent, so a corrected amount never goes out under it.
export function useSaveEntry(kind: EntryKind) {
  const client = useQueryClient()
  const reload = () => Promise.all([client.invalidateQueries({ queryKey: accountingCatalogueKeys.all }), client.invalidateQueries({ queryKey: accountingRowKeys.all })])
  return {
    reload,
    write: useWrite<EntryValues, unknown>({
      // Both methods declare the same key.
      endpoint: saveEntry.POST,
      kind: 'accounting-entry',
      scope: kind,
      send: (values, signal) => {
        const request = entryRequest(kind, values)
        return AccountingService.write(request.method, request.path, request.body, signal)
      },
      reload,
    }),
  }
}
