import { keyFamily } from '../../platform/query/keyFamily.ts'

export const supplierKeys = keyFamily('suppliers')
export const supplyKeys = keyFamily('supplies')
export const supplierReturnKeys = keyFamily('supplier-returns')
export const purchaseDraftKeys = keyFamily('purchase-drafts')
// Suppliers' ledgers, wherever a screen caches one: a payment changes them.
export const transactorLedgerKeys = keyFamily('transactorLedger')
export const availablePaymentKeys = keyFamily('available-supplier-payments')
export const purchaseProductKeys = keyFamily('purchase-products')
export const supplyTermKeys = keyFamily('supply-terms')
// A supplier's terms as the purchase wizard reads them, to fill in its own.
export const purchaseTermKeys = keyFamily('supply-term')
