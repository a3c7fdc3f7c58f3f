import { useQuery } from '@tanstack/react-query'
import { ApiClient } from '../../platform/api/apiClient.ts'
import { signedIn } from '../../platform/auth/signedIn.ts'
import { stockCatalogueKeys } from './queryKeys.ts'
import type { OperationRow } from '../../shared/inventoryOperations/operationReplies.ts'
import { catalogueRowsOf } from '../../shared/products/catalogueRows.ts'

// The catalogue's products, departments, categories and manufacturers as the
// stock pages pick from them, read by the catalogue's one reader.
export type CatalogueList = 'products' | 'departments' | 'categories' | 'manufacturers'

const Labels: Record<CatalogueList, string> = { products: 'Fetch Products', departments: 'Get Departments', categories: 'Get Categories', manufacturers: 'Get Manufacturers' }

export async function catalogueRows(list: CatalogueList): Promise<OperationRow[]> {
  const reply = await ApiClient.get(`/${list}`, { ...signedIn(), reply: 'json', label: Labels[list] })
  return catalogueRowsOf(reply.data)
}

export function useCatalogueRows(list: CatalogueList, enabled = true) {
  return useQuery({ queryKey: stockCatalogueKeys.list(list), queryFn: () => catalogueRows(list), retry: false, staleTime: 5 * 60_000, enabled })
}
