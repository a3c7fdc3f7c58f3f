import { useQuery } from '@tanstack/react-query'
import { ApiClient } from '../../platform/api/apiClient.ts'
import { rebuildRows } from '../../platform/api/compressedRows.ts'
import { signedIn } from '../../platform/auth/signedIn.ts'
import { stockCatalogueKeys } from './queryKeys.ts'
import { operationValue, type OperationRow } from '../../shared/inventoryOperations/operationReplies.ts'

// The catalogue's products, departments, categories and manufacturers as the
// stock pages pick from them. The service sends them as records or as a
// compressed set ({ fields, data }); both read as `{ id, description, code }`.
export type CatalogueList = 'products' | 'departments' | 'categories' | 'manufacturers'

const Labels: Record<CatalogueList, string> = { products: 'Fetch Products', departments: 'Get Departments', categories: 'Get Categories', manufacturers: 'Get Manufacturers' }

const records = (value: unknown): Record<string, unknown>[] => {
  if (Array.isArray(value)) return value.filter((row): row is Record<string, unknown> => typeof row === 'object' && row !== null && !Array.isArray(row))
  if (typeof value === 'object' && value !== null && 'fields' in value && 'data' in value) return rebuildRows(value.fields, value.data)
  return []
}

const member = (row: Record<string, unknown>, names: readonly string[]): unknown => {
  const found = Object.keys(row).find((key) => names.includes(key.toLowerCase()))
  return found === undefined ? undefined : row[found]
}

export function catalogueRow(row: Record<string, unknown>): OperationRow | null {
  const id = member(row, ['id', 'productid', 'departmentid', 'categoryid', 'manufacturerid'])
  if (typeof id !== 'number' && (typeof id !== 'string' || id === '')) return null
  const description = member(row, ['description', 'name'])
  const code = member(row, ['code'])
  return { id, description: typeof description === 'string' ? description : String(id), ...(typeof code === 'string' ? { code } : {}) }
}

export async function catalogueRows(list: CatalogueList): Promise<OperationRow[]> {
  const reply = await ApiClient.get(`/${list}`, { ...signedIn(), reply: 'json', label: Labels[list] })
  return records(operationValue(reply.data)).map(catalogueRow).filter((row): row is OperationRow => row !== null)
}

export function useCatalogueRows(list: CatalogueList, enabled = true) {
  return useQuery({ queryKey: stockCatalogueKeys.list(list), queryFn: () => catalogueRows(list), retry: false, staleTime: 5 * 60_000, enabled })
}
