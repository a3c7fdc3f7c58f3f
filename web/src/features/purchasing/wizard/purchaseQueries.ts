import { queryOptions } from '@tanstack/react-query'
import { purchaseTermKeys } from '../queryKeys.ts'
import { PurchaseService } from './purchaseService.ts'

// The query options of the purchase wizard's own reads.
export const PurchaseQueries = {
  supplierTerm: (supplierId: number) =>
    queryOptions({ ...PurchaseService.getSupplierSupplyTerm.query(purchaseTermKeys.detail(supplierId), { params: supplierId }), retry: false }),
}
