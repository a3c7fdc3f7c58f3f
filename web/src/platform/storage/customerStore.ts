import { openDatabase } from './databaseConnection.ts'
import { StoreName } from './databaseSchema.ts'
import { replaceStore } from './replaceStore.ts'
import { containsText, type StoredRow } from './storedRow.ts'
import { transactionOutcome } from './transactionOutcome.ts'

const CustomerSearchFields = ['name', 'displayName', 'code', 'mobileNo', 'emailAddress', 'roomId'] as const

export function saveCustomers(rows: readonly StoredRow[]): Promise<number> {
  return replaceStore(StoreName.customers, rows)
}

export async function updateCustomer(row: StoredRow): Promise<StoredRow> {
  const db = await openDatabase()
  await db.put(StoreName.customers, row)
  return row
}

export interface CustomerQuery {
  query?: string
  limit?: number | null
  offset?: number
}

export async function getCustomers({ query = '', limit = 50, offset = 0 }: CustomerQuery = {}): Promise<{
  customers: StoredRow[]
  totalCount: number
}> {
  const db = await openDatabase()
  const all = (await db.getAll(StoreName.customers)) as StoredRow[]
  const needle = query.trim().toLowerCase()
  const kept = needle === '' ? all : all.filter((row) => containsText(row, CustomerSearchFields, needle))
  const end = limit === null ? undefined : offset + limit
  return { customers: kept.slice(offset, end), totalCount: kept.length }
}

// Coupons are keyed by number whatever form the service sent them in.
function numbered(coupon: StoredRow): StoredRow {
  return { ...coupon, couponId: Number(coupon.couponId), customerId: Number(coupon.customerId) }
}

export function savePendingCoupons(coupons: readonly StoredRow[]): Promise<number> {
  return replaceStore(StoreName.pendingCoupons, coupons.map(numbered))
}

export async function upsertPendingCoupons(coupons: readonly StoredRow[]): Promise<number> {
  const db = await openDatabase()
  const transaction = db.transaction(StoreName.pendingCoupons, 'readwrite')
  const store = transaction.objectStore(StoreName.pendingCoupons)
  await transactionOutcome(transaction, 'Coupon update was cancelled.', (track) => {
    for (const coupon of coupons) track(store.put(numbered(coupon)))
  })
  return coupons.length
}

export async function removePendingCoupons(couponIds: readonly (string | number)[]): Promise<number> {
  const db = await openDatabase()
  const transaction = db.transaction(StoreName.pendingCoupons, 'readwrite')
  const store = transaction.objectStore(StoreName.pendingCoupons)
  await transactionOutcome(transaction, 'Coupon removal was cancelled.', (track) => {
    for (const id of couponIds) track(store.delete(Number(id)))
  })
  return couponIds.length
}

export async function getPendingCouponsForCustomer(customerId: string | number): Promise<StoredRow[]> {
  const db = await openDatabase()
  const coupons = (await db.getAllFromIndex(StoreName.pendingCoupons, 'customerId', Number(customerId))) as StoredRow[]
  const idOf = (coupon: StoredRow): number => Number(coupon.couponId ?? 0) || 0
  return coupons.sort((a, b) => idOf(a) - idOf(b))
}
