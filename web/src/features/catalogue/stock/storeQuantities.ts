import type { StockRow, StockStore } from '../../../shared/stock/stockList.ts'

export interface StoreQuantity {
  storeId: number
  name: string
  quantity: number
}

const OutletColours = 8

// The product's quantity in every store, sorted by name, each store marked
// with its outlet's colour: the first outlet seen takes the first colour.
export function storeQuantities(list: { items: readonly Pick<StockRow, 'productId' | 'storeQuantities'>[]; stores: readonly StockStore[] }, productId: number): (StoreQuantity & { colour: number | null })[] {
  const row = list.items.find((item) => item.productId === productId)
  const outlets: number[] = []
  for (const store of list.stores) if (store.outletId > 0 && !outlets.includes(store.outletId)) outlets.push(store.outletId)
  return list.stores
    .map((store) => ({
      storeId: store.storeId,
      name: store.name,
      quantity: row?.storeQuantities[String(store.storeId)] ?? 0,
      colour: store.outletId > 0 ? outlets.indexOf(store.outletId) % OutletColours : null,
    }))
    .sort((left, right) => left.name.localeCompare(right.name, undefined, { sensitivity: 'base' }))
}
