import { queryOptions } from '@tanstack/react-query'
import { StockLineService } from '../../shared/stockLines/purchaseProducts.ts'
import { availablePaymentKeys, purchaseProductKeys, supplyKeys, supplyTermKeys } from './queryKeys.ts'
import { SupplyService } from './supplyService.ts'

const Minute = 60_000

// The query options of the supplies' own reads; a failed read is shown, not repeated.
export const SupplyQueries = {
  supplies: () => queryOptions({ ...SupplyService.getSupplies.query(supplyKeys.lists()), retry: false }),
  supply: (supplyId: number) => queryOptions({ ...SupplyService.getSupply.query(supplyKeys.detail(supplyId), { params: supplyId }), retry: false, enabled: supplyId > 0 }),
  // The supplier's payments not yet used up, to apply to a supply.
  availablePayments: (supplierId: number) =>
    queryOptions({ ...SupplyService.getAvailableSupplierPayments.query(availablePaymentKeys.detail(supplierId), { params: supplierId }), retry: false }),
  supplyTerm: (supplierId: number) => queryOptions({ ...SupplyService.getSupplierSupplyTerm.query(supplyTermKeys.detail(supplierId), { params: supplierId }), retry: false }),
  // The products a correction may change a line to.
  correctionProducts: () => queryOptions({ ...StockLineService.getPurchaseProducts.query(purchaseProductKeys.lists()), staleTime: 5 * Minute, retry: false }),
}
