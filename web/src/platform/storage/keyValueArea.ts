import { loggedOperation } from './loggedOperation.ts'
import { openDatabase } from './databaseConnection.ts'
import { StoreName } from './databaseSchema.ts'
import { cartPricingKey, cartRecalledKey } from './storageKeys.ts'
import { transactionOutcome } from './transactionOutcome.ts'

interface DeviceDataRecord {
  key: string
  value: unknown
}

export function setItem(key: string, value: unknown): Promise<void> {
  return loggedOperation('setItem', async () => {
    const db = await openDatabase()
    await db.put(StoreName.deviceData, { key, value } satisfies DeviceDataRecord)
  })
}

export function getItem(key: string): Promise<unknown> {
  return loggedOperation('getItem', async () => {
    const db = await openDatabase()
    const record = (await db.get(StoreName.deviceData, key)) as DeviceDataRecord | undefined
    return record?.value ?? null
  })
}

export function removeItem(key: string): Promise<void> {
  return loggedOperation('removeItem', async () => {
    const db = await openDatabase()
    await db.delete(StoreName.deviceData, key)
  })
}

export const DraftNotSavedText = 'Draft could not be saved.'

export async function saveCartDraft(key: string, items: unknown, pricing: unknown, recalled?: unknown): Promise<void> {
  const db = await openDatabase()
  const transaction = db.transaction(StoreName.deviceData, 'readwrite')
  const store = transaction.objectStore(StoreName.deviceData)
  await transactionOutcome(transaction, DraftNotSavedText, (track) => {
    track(store.put({ key, value: items }))
    track(store.put({ key: cartPricingKey(key), value: pricing }))
    track(recalled === undefined ? store.delete(cartRecalledKey(key)) : store.put({ key: cartRecalledKey(key), value: recalled }))
  })
}
