import type { IDBPTransaction } from 'idb'
import { openDatabase } from '../../platform/storage/databaseConnection.ts'
import { StoreName } from '../../platform/storage/databaseSchema.ts'
import { DeviceDataKey } from '../../platform/storage/storageKeys.ts'
import { isClaimable, type OfflineSaleRecord } from './offlineSaleRecord.ts'

type WriteTransaction = IDBPTransaction<unknown, StoreName[], 'readwrite'>

interface Outcome {
  aborted: string
  failed: string
}

export const StaleClaimMs = 5 * 60_000
export const StaleClaimText = 'Previous sync did not complete. Queued for retry.'
export const SaleNotFoundText = 'Sale not found'

const isAbort = (error: unknown): boolean => error instanceof DOMException && error.name === 'AbortError'

function abortQuietly(transaction: WriteTransaction): void {
  try {
    transaction.abort()
  } catch {
    // Already finished.
  }
}

// Runs `work` in one read-write transaction and resolves once it has committed.
// A failed request inside `work` fails with the database's own error; a
// transaction that ends badly by itself fails with the caller's text.
async function write<T>(stores: StoreName[], outcome: Outcome, work: (transaction: WriteTransaction) => Promise<T>): Promise<T> {
  const db = await openDatabase()
  const transaction = db.transaction(stores, 'readwrite')
  let result: T
  try {
    result = await work(transaction)
  } catch (error) {
    abortQuietly(transaction)
    await transaction.done.catch(() => undefined)
    throw error
  }
  try {
    await transaction.done
  } catch (error) {
    throw new Error(isAbort(error) ? outcome.aborted : outcome.failed, { cause: error })
  }
  return result
}

const sales = (transaction: WriteTransaction) => transaction.objectStore(StoreName.offlineSales)

export function isStale(record: OfflineSaleRecord, nowMs: number): boolean {
  if (record.status !== 'syncing') return false
  const claimedAt = record.lastSyncAttempt ? Date.parse(record.lastSyncAttempt) : NaN
  return Number.isNaN(claimedAt) || nowMs - claimedAt > StaleClaimMs
}

export async function addRecord(record: OfflineSaleRecord): Promise<void> {
  await write([StoreName.offlineSales], { aborted: 'Offline sale storage was interrupted.', failed: 'Offline sale storage failed.' }, async (transaction) => {
    try {
      await sales(transaction).add(record)
    } catch (error) {
      console.error('OfflineSalesQueue: Failed to queue sale', error)
      throw error
    }
  })
}

export async function readRecord(id: string): Promise<OfflineSaleRecord | null> {
  const db = await openDatabase()
  return ((await db.get(StoreName.offlineSales, id)) as OfflineSaleRecord | undefined) ?? null
}

export async function readRecords(status: string | null = null): Promise<OfflineSaleRecord[]> {
  const db = await openDatabase()
  const records = status === null ? await db.getAll(StoreName.offlineSales) : await db.getAllFromIndex(StoreName.offlineSales, 'status', status)
  return (records as OfflineSaleRecord[]).sort((a, b) => (a.id < b.id ? -1 : a.id > b.id ? 1 : 0))
}

const UpdateOutcome = { aborted: 'Offline sale update aborted.', failed: 'Offline sale update failed.' }

export async function updateRecord(id: string, changes: Partial<OfflineSaleRecord>): Promise<OfflineSaleRecord> {
  return write([StoreName.offlineSales], UpdateOutcome, async (transaction) => {
    const store = sales(transaction)
    const current = (await store.get(id)) as OfflineSaleRecord | undefined
    if (!current) throw new Error(SaleNotFoundText)
    const merged: OfflineSaleRecord = { ...current, ...changes, id: current.id }
    await store.put(merged)
    return merged
  })
}

// Only one caller, in any tab, can move a record to "syncing".
export async function claimRecord(id: string, now: Date): Promise<OfflineSaleRecord | null> {
  return write([StoreName.offlineSales], { aborted: 'Sale claim aborted', failed: 'Sale claim aborted' }, async (transaction) => {
    const store = sales(transaction)
    const current = (await store.get(id)) as OfflineSaleRecord | undefined
    if (!current || !(isClaimable(current.status) || isStale(current, now.getTime()))) return null
    const claimed: OfflineSaleRecord = {
      ...current,
      status: 'syncing',
      lastSyncAttempt: now.toISOString(),
      syncAttempts: (current.syncAttempts || 0) + 1,
    }
    await store.put(claimed)
    return claimed
  })
}

export async function releaseStaleClaims(nowMs: number): Promise<OfflineSaleRecord[]> {
  return write([StoreName.offlineSales], UpdateOutcome, async (transaction) => {
    const store = sales(transaction)
    const records = (await store.getAll()) as OfflineSaleRecord[]
    const released: OfflineSaleRecord[] = []
    for (const record of records) {
      if (!isStale(record, nowMs)) {
        released.push(record)
        continue
      }
      const queued: OfflineSaleRecord = { ...record, status: 'queued', lastError: StaleClaimText }
      await store.put(queued)
      released.push(queued)
    }
    return released
  })
}

export async function deleteRecord(id: string): Promise<void> {
  await write([StoreName.offlineSales], { aborted: 'Offline sale removal aborted.', failed: 'Offline sale removal failed.' }, async (transaction) => {
    await sales(transaction).delete(id)
  })
}

async function acknowledgedIn(transaction: WriteTransaction): Promise<string[]> {
  const row = (await transaction.objectStore(StoreName.deviceData).get(DeviceDataKey.offlineSalesAcknowledged)) as { value?: unknown } | undefined
  return Array.isArray(row?.value) ? (row.value as unknown[]).map(String) : []
}

async function writeAcknowledged(transaction: WriteTransaction, ids: string[]): Promise<void> {
  const store = transaction.objectStore(StoreName.deviceData)
  if (ids.length === 0) await store.delete(DeviceDataKey.offlineSalesAcknowledged)
  else await store.put({ key: DeviceDataKey.offlineSalesAcknowledged, value: ids })
}

// The record goes and its id is noted as acknowledged in the same commit, so a
// recovery file left behind by a crash can never bring the sale back as new.
export async function acknowledgeRecord(id: string): Promise<void> {
  await write(
    [StoreName.offlineSales, StoreName.deviceData],
    { aborted: 'Offline sale removal aborted.', failed: 'Offline sale removal failed.' },
    async (transaction) => {
      await sales(transaction).delete(id)
      const ids = await acknowledgedIn(transaction)
      if (!ids.includes(id)) await writeAcknowledged(transaction, [...ids, id])
    },
  )
}

export async function readAcknowledged(): Promise<string[]> {
  const db = await openDatabase()
  const row = (await db.get(StoreName.deviceData, DeviceDataKey.offlineSalesAcknowledged)) as { value?: unknown } | undefined
  return Array.isArray(row?.value) ? (row.value as unknown[]).map(String) : []
}

// Once its recovery file is gone an acknowledged id needs no note any more.
export async function forgetAcknowledged(id: string): Promise<void> {
  await write([StoreName.deviceData], UpdateOutcome, async (transaction) => {
    const ids = await acknowledgedIn(transaction)
    if (ids.includes(id)) await writeAcknowledged(transaction, ids.filter((other) => other !== id))
  })
}

// Adds a backed-up sale the store lacks; true when it was added.
export async function restoreRecord(sale: OfflineSaleRecord): Promise<boolean> {
  return write([StoreName.offlineSales], { aborted: 'Recovery aborted', failed: 'Recovery failed' }, async (transaction) => {
    const store = sales(transaction)
    if (await store.get(sale.id)) return false
    await store.add({ ...sale, status: 'queued', lastSyncAttempt: null })
    return true
  })
}
