import { readNumber } from '../../shared/inventoryOperations/operationReplies.ts'
import { Supplier } from './supplyService.ts'

// The supplier a create made: the service answers its record or its id alone;
// with the id alone the name is the one typed.
export function createdSupplier(reply: unknown, typedName: string): { id: number; name: string } | null {
  const record = Supplier.safeParse(reply)
  if (record.success && record.data.id > 0) return { id: record.data.id, name: record.data.fullName || typedName.trim() }
  const id = readNumber(reply)
  return id !== null && id > 0 && Number.isInteger(id) ? { id, name: typedName.trim() } : null
}
