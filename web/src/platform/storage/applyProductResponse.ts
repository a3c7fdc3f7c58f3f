import type { IDBPObjectStore } from 'idb'
import { openDatabase } from './databaseConnection.ts'
import { StoreName } from './databaseSchema.ts'
import { DeviceDataKey } from './storageKeys.ts'
import type { StoredRow } from './storedRow.ts'
import { transactionOutcome } from './transactionOutcome.ts'

export const CataloguePersistenceCancelledText = 'Catalogue persistence was cancelled.'

export interface ProductResponseOptions {
  replace?: boolean
  metadata?: StoredRow & { contextKey?: unknown; eligibilityCheckedAt?: unknown }
  checkpoint?: string
  eligibleKeys?: readonly (string | number)[]
  isCurrent?: () => boolean
}

type Store = IDBPObjectStore<unknown, ('products' | 'deviceData')[], 'deviceData', 'readwrite'>

class Overtaken extends Error {}

function keyText(key: IDBValidKey): string {
  return typeof key === 'string' || typeof key === 'number' ? String(key) : JSON.stringify(key)
}

function valueOf(record: unknown): unknown {
  return (record as { value?: unknown } | undefined)?.value ?? null
}

function earlier(a: unknown, b: unknown): boolean {
  return new Date(String(a)).getTime() < new Date(String(b)).getTime()
}

async function shouldWrite(deviceData: Store, options: ProductResponseOptions): Promise<boolean> {
  const stored = valueOf(await deviceData.get(DeviceDataKey.productsLastFetchTimestamp))
  if (!options.replace && options.checkpoint !== undefined && stored !== null && earlier(options.checkpoint, stored)) return false
  if (options.replace || options.metadata?.contextKey === undefined) return true
  const metadata = valueOf(await deviceData.get(DeviceDataKey.productsMetadata)) as ProductResponseOptions['metadata'] | null
  if (metadata?.contextKey !== options.metadata.contextKey) return false
  return !(
    options.eligibleKeys !== undefined &&
    metadata.eligibilityCheckedAt !== undefined &&
    options.metadata.eligibilityCheckedAt !== undefined &&
    earlier(options.metadata.eligibilityCheckedAt, metadata.eligibilityCheckedAt)
  )
}

// Writes a catalogue reply unless it is stale or a newer request has
// overtaken it; the whole change is one transaction.
export async function applyProductResponse(
  rows: readonly StoredRow[],
  options: ProductResponseOptions = {},
): Promise<{ applied: boolean }> {
  const isCurrent = options.isCurrent ?? (() => true)
  if (!isCurrent()) return { applied: false }
  const db = await openDatabase()
  const transaction = db.transaction([StoreName.products, StoreName.deviceData], 'readwrite')
  const products = transaction.objectStore(StoreName.products)
  const deviceData = transaction.objectStore(StoreName.deviceData)
  const eligible = options.eligibleKeys ? new Set(options.eligibleKeys.map(String)) : null
  let applied = false

  const checkCurrent = (): void => {
    if (!isCurrent()) throw new Overtaken()
  }

  const work = async (): Promise<void> => {
    checkCurrent()
    if (!(await shouldWrite(deviceData, options))) return
    checkCurrent()
    if (options.replace) await products.clear()
    else if (eligible) {
      for (let cursor = await products.openCursor(); cursor; cursor = await cursor.continue()) {
        checkCurrent()
        if (!eligible.has(keyText(cursor.key))) await cursor.delete()
      }
    }
    for (const row of rows) {
      checkCurrent()
      const dropped = Boolean(row.isRemoved) || (eligible !== null && !eligible.has(String(row.id)))
      if (dropped) await products.delete(row.id as IDBValidKey)
      else await products.put(row)
    }
    const count = await products.count()
    await deviceData.put({ key: DeviceDataKey.productsMetadata, value: { ...options.metadata, count, timestamp: Date.now() } })
    if (options.checkpoint !== undefined) {
      await deviceData.put({ key: DeviceDataKey.productsLastFetchTimestamp, value: options.checkpoint })
    }
    applied = true
  }

  const body = work().catch((error: unknown) => {
    try {
      transaction.abort()
    } catch {
      // Already ended by the failed request.
    }
    throw error instanceof Overtaken ? new Error(CataloguePersistenceCancelledText) : error
  })
  await transactionOutcome(transaction, CataloguePersistenceCancelledText, (track) => {
    track(body)
  })
  return { applied }
}
