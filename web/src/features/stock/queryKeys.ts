import { keyFamily } from '../../platform/query/keyFamily.ts'

// The stock area's own resources; stock figures key in shared/stock/keys.ts.
export const locationKeys = keyFamily('storage-locations')
export const locationGroupKeys = keyFamily('location-groups')
export const adjustmentTypeKeys = keyFamily('adjustment-types')
export const incentiveKeys = keyFamily('stock-incentives')
export const stockCatalogueKeys = keyFamily('stock-catalogue')
