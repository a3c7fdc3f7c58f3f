import { endpoint } from '../../platform/api/endpoint.ts'
import { CatalogueRows } from '../products/catalogueRows.ts'
import { fetchAllStores } from '../stores/storeList.ts'
import { getSuppliers } from '../suppliers/supplierList.ts'
import { TransactorAccountService } from '../transactorAccounts/transactorAccountService.ts'
import type { OperationRow } from './operationReplies.ts'

// The records an inventory page picks from. Each kind is loaded on its own
// and kept only when its call answered: a failed supplier list leaves the
// stores and products in place.
export type LookupKind = 'stores' | 'suppliers' | 'products' | 'transactors'
export type InventoryLookups = Record<LookupKind, OperationRow[]>

const getProducts = endpoint({ method: 'GET', path: '/products', reply: CatalogueRows, label: 'Fetch Products', read: 'json' })

const Loaders: Record<LookupKind, () => Promise<readonly unknown[]>> = {
  stores: fetchAllStores,
  suppliers: () => getSuppliers(),
  products: () => getProducts(),
  transactors: () => TransactorAccountService.getAccounts(),
}

const recordsOf = (rows: readonly unknown[]): OperationRow[] => rows.filter((row): row is OperationRow => typeof row === 'object' && row !== null)

export async function loadInventoryLookups(kinds: readonly LookupKind[]): Promise<InventoryLookups> {
  const lookups: InventoryLookups = { stores: [], suppliers: [], products: [], transactors: [] }
  const settled = await Promise.allSettled(kinds.map((kind) => Loaders[kind]()))
  settled.forEach((outcome, index) => {
    if (outcome.status === 'fulfilled') lookups[kinds[index]] = recordsOf(outcome.value)
  })
  return lookups
}
