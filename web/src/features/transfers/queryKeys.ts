import { keyFamily } from '../../platform/query/keyFamily.ts'

// The transfer area's own resources; stock figures key in shared/stock/keys.ts.
export const transferKeys = keyFamily('stock-transfers')
export const requisitionKeys = keyFamily('transfer-requisitions')
export const transferProductKeys = keyFamily('transfer-products')
