import { keyFamily } from '../../platform/query/keyFamily.ts'

// The stock area's own resources; stock figures key in shared/stock/keys.ts.
export const locationKeys = keyFamily('storage-locations')
export const locationGroupKeys = keyFamily('location-groups')
export const adjustmentTypeKeys = keyFamily('adjustment-types')
export const incentiveKeys = keyFamily('stock-incentives')
export const stockCatalogueKeys = keyFamily('stock-catalogue')

// A stock count's reads: its sessions, each session's record, sheet and
// locations, a counter's results, and what a new count picks from. Each is
// refreshed on its own; a count's end refreshes them all.
const count = keyFamily('stock-count')
export const countKeys = {
  all: count.all,
  sessions: () => count.list('sessions'),
  session: (id: number) => count.detail(id),
  sheet: (id: number) => count.detail({ sheet: id }),
  results: (id: number, productId: number) => count.detail({ results: id, productId }),
  locations: (id: number) => count.detail({ locations: id }),
  storeLocations: (storeId: number | string) => count.list({ storeLocations: storeId }),
  selection: (mode: number) => count.list({ selection: mode }),
  adjustmentTypes: () => count.list('adjustment-types'),
}
