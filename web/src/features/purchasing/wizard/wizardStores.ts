import type { SalesStore } from '../../../shared/stores/storeList.ts'
import type { DestinationStore } from '../../../shared/stockLines/DestinationFields.tsx'
import type { PurchaseDraft, PurchaseStore } from '../drafts/purchaseDraft.ts'

const nameOf = (store: SalesStore): string => [store.name, store.description, store.storeName].find((name): name is string => typeof name === 'string' && name !== '') ?? `Store ${String(store.id)}`
const outletOf = (store: SalesStore): number | null => {
  const outlet = Number(store.outletId ?? store.OutletId)
  return store.outletId === undefined && store.OutletId === undefined ? null : Number.isFinite(outlet) ? outlet : null
}

// The receiving store's outlet, 0 when it names none.
export const outletIdOf = (store: PurchaseStore | null): number => {
  const outlet = Number(store?.outletId ?? 0)
  return Number.isFinite(outlet) ? outlet : 0
}

export const storeChoice = (store: SalesStore): PurchaseStore & { name: string } => ({ id: store.id, name: nameOf(store), outletId: outletOf(store) })

// The stores a line may pass units on to under the draft's transfer mode.
export function destinationStores(stores: readonly SalesStore[], draft: Pick<PurchaseDraft, 'selectedStore' | 'transferMode'>): DestinationStore[] {
  if (draft.transferMode === 'none' || draft.selectedStore === null) return []
  const receiving = String(draft.selectedStore.id ?? draft.selectedStore.storeId)
  const outlet = draft.selectedStore.outletId ?? null
  return stores
    .filter((store) => String(store.id) !== receiving)
    .filter((store) => draft.transferMode === 'any' || (outlet !== null && outletOf(store) === Number(outlet)))
    .map((store) => ({ storeId: Number(store.id), storeName: nameOf(store) }))
}
