import type { ReadBack } from '../../shared/attemptKeys/index.ts'
import { InventoryOperationsService as Operations } from '../../shared/inventoryOperations/inventoryOperationsService.ts'
import { readNumber, type OperationRow } from '../../shared/inventoryOperations/operationReplies.ts'
import { rowIdentity } from '../../shared/inventoryOperations/rowRules.ts'

// The service knows a requisition, its fulfilment and its rejection by no key:
// whether one landed is read from the pending requisitions.

export type RequisitionBody = {
  fromStoreId: number
  toStoreId: number
  items: { productId: number; quantity: number }[]
}

interface Pending {
  id: number
  quantity: number | null
}

const pending = async (): Promise<Pending[]> =>
  (await Operations.transferRequests()).flatMap((row: OperationRow) => {
    const id = readNumber(rowIdentity(row))
    return id === null ? [] : [{ id, quantity: readNumber(row.quantity ?? row.requestedQuantity) }]
  })

// Fulfilled or rejected: every requisition it named was pending before it went
// and is pending no longer.
export const settledReadBack = (where: string): ReadBack<{ ids: number[] }, null> => ({
  read: pending,
  landed: (before, after, body) => {
    const earlier = (before as readonly Pending[]).map((row) => row.id)
    const still = (after as readonly Pending[]).map((row) => row.id)
    return body.ids.every((id) => earlier.includes(id) && !still.includes(id)) ? { result: null } : null
  },
  where,
})

// Submitted: a new pending requisition for each item, of its quantity. The
// rows name no product id, so the quantities are what is compared.
export const submittedReadBack: ReadBack<RequisitionBody, null> = {
  read: pending,
  landed: (before, after, body) => {
    const earlier = new Set((before as readonly Pending[]).map((row) => row.id))
    const fresh = (after as readonly Pending[]).filter((row) => !earlier.has(row.id)).map((row) => row.quantity)
    for (const item of body.items) {
      const at = fresh.indexOf(item.quantity)
      if (at < 0) return null
      fresh.splice(at, 1)
    }
    return { result: null }
  },
  where: 'the pending requisitions',
}
