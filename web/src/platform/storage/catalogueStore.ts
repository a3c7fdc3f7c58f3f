import { loggedOperation } from './loggedOperation.ts'
import { openDatabase } from './databaseConnection.ts'
import { StoreName } from './databaseSchema.ts'
import { replaceStore } from './replaceStore.ts'
import { DeviceDataKey } from './storageKeys.ts'
import { containsText, textOf, type StoredRow } from './storedRow.ts'
import { transactionOutcome } from './transactionOutcome.ts'

export function getProducts(limit: number | null = null, offset = 0): Promise<StoredRow[]> {
  return loggedOperation('getProducts', async () => {
    const db = await openDatabase()
    const rows = (await db.getAll(StoreName.products)) as StoredRow[]
    return limit === null ? rows : rows.slice(offset, offset + limit)
  })
}

export interface ProductFilters {
  inStockOnly?: boolean
  categoryId?: string | number | null
  searchQuery?: string
}

const ProductSearchFields = ['code', 'barcode', 'manufacturer', 'genericName', 'productType', 'category'] as const

function isService(row: StoredRow): boolean {
  return Boolean(row.isService) || row.productType === 'Service'
}

function quantityOf(row: StoredRow): number {
  return Number(row.quantity ?? row.currentStock ?? 0)
}

export function filterProducts(rows: readonly StoredRow[], { inStockOnly, categoryId, searchQuery }: ProductFilters): StoredRow[] {
  let kept = [...rows]
  if (inStockOnly) kept = kept.filter((row) => isService(row) || quantityOf(row) > 0)
  if (categoryId !== undefined && categoryId !== null && String(categoryId) !== 'all') {
    const wanted = String(categoryId)
    kept = kept.filter(
      (row) => textOf(row.categoryId) === wanted || textOf(row.category).toLowerCase() === wanted.toLowerCase(),
    )
  }
  const needle = searchQuery?.trim().toLowerCase() ?? ''
  if (needle !== '') {
    kept = kept.filter(
      (row) =>
        textOf(row.description ?? row.name).toLowerCase().includes(needle) || containsText(row, ProductSearchFields, needle),
    )
  }
  return kept
}

export function getProductsFiltered(filters: ProductFilters): Promise<StoredRow[]> {
  return loggedOperation('getProductsFiltered', async () => {
    const db = await openDatabase()
    return filterProducts((await db.getAll(StoreName.products)) as StoredRow[], filters)
  })
}

export function getProductCount(): Promise<number> {
  return loggedOperation('getProductCount', async () => (await openDatabase()).count(StoreName.products))
}

export async function clearProducts(): Promise<void> {
  const db = await openDatabase()
  const transaction = db.transaction([StoreName.products, StoreName.deviceData], 'readwrite')
  const deviceData = transaction.objectStore(StoreName.deviceData)
  await transactionOutcome(transaction, 'Catalogue clearing was cancelled.', (track) => {
    track(transaction.objectStore(StoreName.products).clear())
    track(deviceData.delete(DeviceDataKey.productsMetadata))
    track(deviceData.delete(DeviceDataKey.productsLastFetchTimestamp))
  })
}

export async function saveCategories(rows: readonly StoredRow[]): Promise<{ saved: number; total: number }> {
  if (rows.length === 0) return { saved: 0, total: 0 }
  const saved = await replaceStore(StoreName.categories, rows, {
    clearFailed: 'IndexedDB: Error clearing categories:',
    writeFailed: 'IndexedDB: Error saving category:',
  })
  return { saved, total: saved }
}

export function getCategories(): Promise<StoredRow[]> {
  return loggedOperation('getCategories', async () => (await (await openDatabase()).getAll(StoreName.categories)) as StoredRow[])
}

export async function getLastFetchTimestamp(): Promise<unknown> {
  const db = await openDatabase()
  const record = (await db.get(StoreName.deviceData, DeviceDataKey.productsLastFetchTimestamp)) as { value?: unknown } | undefined
  return record?.value ?? null
}
