import { useInventoryLookups } from '../../../shared/inventoryOperations/inventoryLookupQueries.ts'
import type { OperationRow } from '../../../shared/inventoryOperations/operationReplies.ts'

const Kinds = ['stores', 'suppliers', 'transactors'] as const

// A supplier or customer as the pickers list it: by its own id and name,
// whichever members the list it came from uses.
function party(row: OperationRow): OperationRow | null {
  const id = [row.id, row.supplierId, row.transactorId].find((value): value is number | string => typeof value === 'number' || (typeof value === 'string' && value !== ''))
  if (id === undefined) return null
  const name = [row.name, row.fullName, row.description].find((value) => typeof value === 'string' && value !== '')
  return { id, name: name ?? `#${String(id)}` }
}

const isCustomer = (row: OperationRow): boolean => row.isCustomer === true || row.isSupplier !== true

// The stores, and who stock is received from (suppliers) or given to (customers).
export function useIncentiveParties(sendMode: boolean): { stores: OperationRow[]; transactors: OperationRow[] } {
  const lookups = useInventoryLookups(Kinds)
  const source = sendMode ? lookups.transactors.filter(isCustomer) : lookups.suppliers
  return { stores: lookups.stores, transactors: source.map(party).filter((row): row is OperationRow => row !== null) }
}
