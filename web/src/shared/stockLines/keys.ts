import { stockKeys } from '../stock/keys.ts'

// The products lines are made of carry stock per store, so they sit under the
// stock figures: a write that moves stock refreshes them too.
export const purchaseProductKeys = () => [...stockKeys.all, 'purchase-products'] as const
