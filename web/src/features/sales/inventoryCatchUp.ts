import type { QueryClient } from '@tanstack/react-query'
import { LocalDatabase } from '../../platform/storage/localDatabase.ts'
import { DeviceDataKey } from '../../platform/storage/storageKeys.ts'
import { EligibilityCheckIntervalMs, fetchProductsWithCurrentSettings } from './catalogueCache.ts'
import { currentCatalogueContext, type PublishedCatalogue } from './catalogueContext.ts'
import { productKeys } from '../../shared/products/keys.ts'
import type { SalesProduct } from './salesProduct.ts'
import { departmentIdsToCSV, getCatalogueContextKey } from './selections.ts'
import { mergeDelta } from './useSalesCatalogue.ts'

type Metadata = Record<string, unknown>

export async function catalogueMetadata(): Promise<Metadata | null> {
  const value = await LocalDatabase.getItem(DeviceDataKey.productsMetadata)
  return typeof value === 'object' && value !== null ? (value as Metadata) : null
}

// The periodic check runs the catch-up when the last eligibility check is due.
export function eligibilityDue(metadata: Record<string, unknown> | null, now: number): boolean {
  if (!metadata) return false
  const checkedAt = metadata.eligibilityCheckedAt
  if (typeof checkedAt !== 'string' || checkedAt === '') return true
  return !(now - new Date(checkedAt).getTime() < EligibilityCheckIntervalMs)
}

const keyOf = (context: PublishedCatalogue): string => getCatalogueContextKey({ ...context, storeId: context.store.id })

function describesContext(metadata: Metadata, context: PublishedCatalogue): boolean {
  return (
    String(metadata.storeId) === String(context.store.id) &&
    metadata.profileId === context.profileId &&
    metadata.departmentIds === departmentIdsToCSV(context.departmentIds) &&
    metadata.labMode === context.labMode &&
    metadata.wholesaleMode === context.wholesaleMode
  )
}

// The list the changes are merged into: the one on screen, else the local copy
// when it was stored for this very context.
async function baseList(client: QueryClient, contextKey: string, context: PublishedCatalogue, metadata: Metadata | null): Promise<SalesProduct[] | null> {
  const held = client.getQueryData<SalesProduct[]>(productKeys.till(contextKey))
  if (held) return held
  if (!metadata || !describesContext(metadata, context)) return null
  const stored: unknown = await LocalDatabase.getProducts().catch(() => null)
  return Array.isArray(stored) ? (stored as SalesProduct[]) : null
}

async function catchUp(client: QueryClient): Promise<number> {
  const context = currentCatalogueContext()
  if (!context) return 0
  const contextKey = keyOf(context)
  const metadata = await catalogueMetadata()
  if (metadata && metadata.contextKey !== contextKey) return 0
  const base = await baseList(client, contextKey, context, metadata)
  if (!base) return 0
  const stored = await LocalDatabase.getLastFetchTimestamp()
  const lastTime = typeof stored === 'string' && stored !== '' ? stored : null
  const stillCurrent = (): boolean => {
    const now = currentCatalogueContext()
    return now !== null && keyOf(now) === contextKey
  }
  const result = await fetchProductsWithCurrentSettings({
    forceRefresh: true,
    lastTime,
    labMode: context.labMode,
    wholesaleMode: context.wholesaleMode,
    useCacheOnError: false,
    updateCheckpoint: true,
    requestContext: { store: context.store, profileId: context.profileId, departmentIds: context.departmentIds, isCurrent: stillCurrent },
  })
  if (!result.applied || !stillCurrent()) return 0
  client.setQueryData<SalesProduct[]>(productKeys.till(contextKey), (list) => (lastTime ? mergeDelta(list ?? base, result) : result.products))
  return result.products.length
}

let running: Promise<number> | null = null

// Brings the catalogue on screen up to date; callers during a run share it.
export function catchUpInventory(client: QueryClient): Promise<number> {
  running ??= catchUp(client).finally(() => {
    running = null
  })
  return running
}
