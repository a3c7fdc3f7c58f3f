import { queryOptions, useQuery, useQueryClient } from '@tanstack/react-query'
import { InventoryOperationsService as Operations } from '../../../shared/inventoryOperations/inventoryOperationsService.ts'
import type { OperationRow } from '../../../shared/inventoryOperations/operationReplies.ts'
import { supplierKeys, supplierReturnKeys, supplyKeys } from '../queryKeys.ts'
import { SupplyService, type Supply } from '../supplyService.ts'
import { lineId, refundRows, type RefundRow } from './refundLines.ts'

export const RecentInvoices = 50
const Minute = 60_000

// Where the refund's stock comes from: one supplier's purchases, or one invoice.
export type RefundSource = { kind: 'none' } | { kind: 'supplier'; supplierId: number } | { kind: 'invoice'; supplyId: number }

export const sourceOf = (supplierId: number | null, supplyId: number | null): RefundSource =>
  supplyId !== null ? { kind: 'invoice', supplyId } : supplierId !== null ? { kind: 'supplier', supplierId } : { kind: 'none' }

// A pending return is known by its stock id, which completing it names.
export const pendingRows = (rows: readonly OperationRow[]): OperationRow[] => rows.map((row) => ({ ...row, id: row.stockId ?? row.id }))

export const completeDispatch = (stockIds: readonly string[]) => Operations.completeSupplierReturns(stockIds.map(Number))

// The returns dispatched to suppliers and not yet completed.
export const pendingReturns = () => queryOptions({ queryKey: supplierReturnKeys.list({ pendingOnly: true }), queryFn: () => Operations.supplierReturns(true) })

export function useSuppliers() {
  return useQuery({ ...SupplyService.getSuppliers.query(supplierKeys.lists()), staleTime: 5 * Minute, retry: false })
}

// The most recent purchases, of one supplier when one is chosen.
export function useRecentSupplies(supplierId: number | null) {
  return useQuery({
    ...SupplyService.getSupplies.query(supplyKeys.lists()),
    staleTime: Minute,
    retry: false,
    select: (supplies: Supply[]) =>
      supplies
        .filter((supply) => supplierId === null || supply.supplierId === supplierId)
        .sort((first, second) => (second.date ?? '').localeCompare(first.date ?? ''))
        .slice(0, RecentInvoices),
  })
}

export interface RefundStock {
  supplierId: number
  supplierName: string
  rows: RefundRow[]
}

async function stockOf(source: Exclude<RefundSource, { kind: 'none' }>, signal: AbortSignal): Promise<RefundStock> {
  if (source.kind === 'supplier') return { supplierId: source.supplierId, supplierName: '', rows: refundRows(await Operations.supplierReturnProducts(source.supplierId)) }
  const { supply, items } = await SupplyService.getSupply({ params: source.supplyId, signal })
  const purchased = new Map<string, number>()
  for (const item of items) purchased.set(lineId(item.productId, item.storeId), (purchased.get(lineId(item.productId, item.storeId)) ?? 0) + item.quantity)
  return { supplierId: supply.supplierId, supplierName: supply.supplier, rows: refundRows(await Operations.supplierReturnProducts(supply.supplierId), purchased) }
}

export function useRefundStock(source: RefundSource) {
  return useQuery({
    queryKey: supplierReturnKeys.list({ stock: source }),
    queryFn: ({ signal }) => (source.kind === 'none' ? Promise.resolve(null) : stockOf(source, signal)),
    enabled: source.kind !== 'none',
    retry: false,
  })
}

export function usePendingDispatch() {
  return useQuery({ queryKey: supplierReturnKeys.list({ pendingOnly: true }), queryFn: () => Operations.supplierReturns(true), retry: false })
}

export function useReloadReturns() {
  const client = useQueryClient()
  return () => client.invalidateQueries({ queryKey: supplierReturnKeys.all })
}
