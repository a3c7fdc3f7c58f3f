import { useQuery, useQueryClient } from '@tanstack/react-query'
import { keyFamily } from '../../../platform/query/keyFamily.ts'
import { useWrite } from '../../../shared/attemptKeys/index.ts'
import { InventoryOperationsService, InventoryWrites } from '../../../shared/inventoryOperations/inventoryOperationsService.ts'
import { PurchaseOrder } from './purchaseOrder.ts'

export const purchaseOrderKeys = keyFamily('purchase-orders')

const orderOf = (value: unknown): PurchaseOrder | null => {
  const read = PurchaseOrder.safeParse(value)
  return read.success ? read.data : null
}

export const fetchPurchaseOrder = async (orderId: number): Promise<PurchaseOrder> => {
  const order = orderOf(await InventoryOperationsService.purchaseRequest(orderId))
  if (order === null) throw new Error('This purchase order could not be read.')
  return order
}

export function usePurchaseOrders() {
  return useQuery({
    queryKey: purchaseOrderKeys.lists(),
    queryFn: async () => (await InventoryOperationsService.purchaseRequests()).flatMap((row) => orderOf(row) ?? []),
    retry: false,
  })
}

export function usePurchaseOrder(orderId: number) {
  return useQuery({ queryKey: purchaseOrderKeys.detail(orderId), queryFn: () => fetchPurchaseOrder(orderId), retry: false })
}

export interface NewOrderBody {
  supplierId: number
  outletId: number | null
  receivingStoreId: number
  remarks: string
  items: { productId: number; quantity: number; agreedPrice: number | null; selectedPriceId: number | null; recommendedBaseQuantity: number | null; packSelectionSpecified: boolean }[]
}

// A new order is a document: it goes out under a key that belongs to its body.
export function useCreateOrder() {
  const client = useQueryClient()
  return useWrite<NewOrderBody, unknown>({
    endpoint: InventoryWrites.post,
    kind: 'purchase-order',
    scope: 'new',
    send: (body, signal) => InventoryOperationsService.createPurchaseRequest({ ...body }, signal),
    reload: () => client.invalidateQueries({ queryKey: purchaseOrderKeys.all }),
  })
}

// The id the service gave the new order, wherever its answer carries it.
export const createdOrderId = (reply: unknown): number | null => {
  const value = typeof reply === 'object' && reply !== null ? ((reply as Record<string, unknown>).orderId ?? (reply as Record<string, unknown>).id) : reply
  const id = Number(value)
  return Number.isInteger(id) && id > 0 ? id : null
}
