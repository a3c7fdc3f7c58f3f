import type { IDBPDatabase, IDBPTransaction } from 'idb'

// The stores of the page's database with their key paths and (non-unique) indexes.
export const StoreName = {
  deviceData: 'deviceData',
  products: 'products',
  categories: 'categories',
  offlineSales: 'offlineSales',
  customers: 'customers',
  pendingCoupons: 'pendingCoupons',
} as const
export type StoreName = (typeof StoreName)[keyof typeof StoreName]

interface StoreShape {
  keyPath: string
  indexes: readonly string[]
}

export const DatabaseSchema: Readonly<Record<StoreName, StoreShape>> = {
  deviceData: { keyPath: 'key', indexes: [] },
  products: { keyPath: 'id', indexes: ['itemId', 'type', 'categoryId', 'description'] },
  categories: { keyPath: 'id', indexes: [] },
  offlineSales: { keyPath: 'id', indexes: ['status', 'timestamp', 'syncAttempts'] },
  customers: { keyPath: 'id', indexes: ['code', 'name'] },
  pendingCoupons: { keyPath: 'couponId', indexes: ['customerId', 'code'] },
}

// Versions before 3 cached the catalogue in another shape: it is dropped.
const FirstVersionWithCurrentCatalogue = 3

type UpgradeTransaction = IDBPTransaction<unknown, string[], 'versionchange'>

export function upgradeDatabase(db: IDBPDatabase, oldVersion: number, transaction: UpgradeTransaction): void {
  if (oldVersion < FirstVersionWithCurrentCatalogue && db.objectStoreNames.contains(StoreName.products)) {
    db.deleteObjectStore(StoreName.products)
  }
  for (const [name, shape] of Object.entries(DatabaseSchema) as [StoreName, StoreShape][]) {
    const store = db.objectStoreNames.contains(name)
      ? transaction.objectStore(name)
      : db.createObjectStore(name, { keyPath: shape.keyPath })
    for (const index of shape.indexes) {
      if (!store.indexNames.contains(index)) store.createIndex(index, index, { unique: false })
    }
  }
}
