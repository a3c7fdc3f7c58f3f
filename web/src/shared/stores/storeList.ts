import { endpoint } from '../../platform/api/endpoint.ts'
import { remoteCall, withStatus } from '../serviceCalls/remoteCall.ts'
import { RecordList } from '../serviceCalls/replies.ts'

// The business's stores, and which of them a store picker offers: those that
// allow sales and belong to the current outlet, else every store that allows sales.

export interface SalesStore {
  id: number | string
  description?: string
  name?: string
  [member: string]: unknown
}

const StoresText = 'Failed to fetch stores: '

// The till picks its store while it may be offline: the stored session goes unchecked.
const Stores = RecordList.nullish().transform((rows) => rows ?? [])
const getShops = endpoint({ method: 'GET', path: '/stores/shops', reply: Stores, label: 'Get Shops', read: 'envelope', access: 'stored-session' })
const getStores = endpoint({ method: 'GET', path: '/stores', reply: Stores, label: 'Get Stores', read: 'envelope', access: 'stored-session' })

export const fetchStores = () => remoteCall('Error fetching stores:', withStatus(StoresText), () => getShops())

export const fetchAllStores = () => remoteCall('Error fetching stores:', withStatus(StoresText), () => getStores())

export interface OutletIdentity {
  id: string | number | null
  // The stored outlet name and the business information's outlet name.
  names: readonly (string | null | undefined)[]
}

// The service's store records that carry an id.
export function storesOf(records: readonly Record<string, unknown>[]): SalesStore[] {
  return records.flatMap((record) => {
    const { id } = record
    return typeof id === 'number' || (typeof id === 'string' && id !== '') ? [{ ...record, id }] : []
  })
}

const allowsSales = (store: SalesStore): boolean => store.allowSales !== false && store.isShop !== false

const same = (a: unknown, b: string | null | undefined): boolean =>
  typeof a === 'string' && typeof b === 'string' && b.trim() !== '' && a.trim().toLowerCase() === b.trim().toLowerCase()

function belongsTo(store: SalesStore, outlet: OutletIdentity): boolean {
  const storeOutlet = store.outletId ?? store.OutletId
  if (outlet.id !== null && (typeof storeOutlet === 'number' || typeof storeOutlet === 'string') && String(storeOutlet) === String(outlet.id)) return true
  const name = store.outletName ?? store.outlet ?? store.OutletName
  return outlet.names.some((candidate) => same(name, candidate))
}

// The outlet a store belongs to, 0 when it names none.
export function storeOutletId(store: SalesStore | undefined): number {
  const outlet = Number(store?.outletId ?? store?.OutletId ?? 0)
  return Number.isFinite(outlet) ? outlet : 0
}

export interface OfferedStores {
  stores: SalesStore[]
  // No store matched the outlet, so every sellable store is offered.
  fellBack: boolean
}

export function offeredStores(stores: readonly SalesStore[], outlet: OutletIdentity): OfferedStores {
  const sellable = stores.filter(allowsSales)
  const own = sellable.filter((store) => belongsTo(store, outlet))
  return own.length > 0 ? { stores: own, fellBack: false } : { stores: sellable, fellBack: sellable.length > 0 }
}

// The current store when it is offered, else the only store offered.
export function preselectedStore(offered: readonly SalesStore[], current: SalesStore | null): SalesStore | null {
  const kept = current ? offered.find((store) => String(store.id) === String(current.id)) : undefined
  if (kept) return kept
  return offered.length === 1 ? offered[0] : null
}

export const storeName = (store: SalesStore): string => store.description ?? store.name ?? `Store ${String(store.id)}`
