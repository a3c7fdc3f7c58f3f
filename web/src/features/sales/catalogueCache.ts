import { LocalDatabase } from '../../platform/storage/localDatabase.ts'
import { DeviceDataKey } from '../../platform/storage/storageKeys.ts'
import { fetchEligibility, fetchProducts, type ProductQuery } from './catalogueDownload.ts'
import { CatalogueError, referencesDiffer, type Eligibility } from './eligibility.ts'
import { offlineWindowMinutes } from './outletSettings.ts'
import {
  departmentIdsToCSV,
  getCatalogueContextKey,
  getCatalogueScope,
  getCurrentStore,
  getDepartmentIds,
  getPriceProfile,
} from './selections.ts'
import { NoStoreText, type SalesStore } from './salesModel.ts'
import type { SalesProduct } from './salesProduct.ts'

// The catalogue kept in the local database for one context (business, outlet,
// user, store, profile, departments, modes). Writes run one after the other and
// a write whose generation was overtaken by a newer full download is dropped,
// so a slow download never replaces a newer catalogue.

export const ContextChangedText = 'Product context changed.'
export const CancelledText = 'Product request was cancelled.'
export const DeltaContextText = 'Reload the current product catalogue before requesting changes.'
export const ExpiredCacheText = 'Product data has expired. Connect to the internet to refresh.'
export const EligibilityCheckIntervalMs = 5 * 60_000
const KeySliceSize = 100

export interface RequestContext {
  store?: SalesStore | null
  profileId?: number
  departmentIds?: readonly number[]
  signal?: AbortSignal
  isCurrent?: () => boolean
}

export interface CatalogueRequest {
  forceRefresh?: boolean
  lastTime?: string | null
  labMode?: boolean
  wholesaleMode?: boolean
  useCacheOnError?: boolean
  updateCheckpoint?: boolean
  requestContext?: RequestContext | null
}

export interface CatalogueResult {
  products: SalesProduct[]
  timestamp: string | null
  fromCache: boolean
  // False for a call that lost its context: nothing was written.
  applied: boolean
  isDelta: boolean
  eligibleIds?: string[]
  eligibilityCheckedAt?: string
}

interface Metadata {
  contextKey?: string
  storeId?: unknown
  profileId?: unknown
  departmentIds?: unknown
  labMode?: unknown
  wholesaleMode?: unknown
  eligibilityCheckedAt?: string
  timestamp?: number
}

let generation = 0
let writes: Promise<unknown> = Promise.resolve()

function chained<T>(work: () => Promise<T>): Promise<T> {
  const next = writes.then(work, work)
  writes = next.catch(() => undefined)
  return next
}

const abortError = (text: string): DOMException => new DOMException(text, 'AbortError')
const isAbort = (error: unknown): boolean => error instanceof DOMException && error.name === 'AbortError'

const skipped = (isDelta: boolean): CatalogueResult => ({ products: [], timestamp: null, fromCache: false, applied: false, isDelta })

async function storedMetadata(): Promise<Metadata | null> {
  const value = await LocalDatabase.getItem(DeviceDataKey.productsMetadata)
  return typeof value === "object" && value !== null ? value : null
}

async function localProducts(): Promise<SalesProduct[]> {
  return (await LocalDatabase.getProducts()) as unknown as SalesProduct[]
}

export function mergedInto(local: readonly SalesProduct[], delta: readonly SalesProduct[]): Map<string, SalesProduct> {
  const byId = new Map(local.map((product) => [product.id, product]))
  for (const product of delta) {
    if (product.isRemoved) byId.delete(product.id)
    else byId.set(product.id, product)
  }
  return byId
}

// The products the check finds missing or out of date locally.
function staleIds(eligibility: Eligibility, merged: Map<string, SalesProduct>): string[] {
  return eligibility.ids.filter((id) => {
    const product = merged.get(id)
    const wanted = eligibility.references.get(id)
    return !product || (wanted !== undefined && referencesDiffer(product, wanted))
  })
}

export async function fetchProductsWithCurrentSettings(request: CatalogueRequest = {}): Promise<CatalogueResult> {
  const { forceRefresh = true, lastTime = null, labMode = false, wholesaleMode = false, useCacheOnError = true, updateCheckpoint = true } = request
  const context = request.requestContext ?? {}
  const store = context.store ?? getCurrentStore()
  if (!store) throw new Error(NoStoreText)
  const profileId = context.profileId ?? getPriceProfile().id
  const departmentIds = context.departmentIds ?? getDepartmentIds()
  const scope = getCatalogueScope()
  const signal = context.signal
  const isCurrent = (): boolean => getCatalogueScope() === scope && signal?.aborted !== true && context.isCurrent?.() !== false
  const contextKey = getCatalogueContextKey({ storeId: store.id, profileId, departmentIds, labMode, wholesaleMode }, scope)
  const isDelta = lastTime !== null && lastTime !== ''
  const matches = (metadata: Metadata | null): metadata is Metadata => metadata?.contextKey === contextKey

  if (!forceRefresh && !isDelta) {
    const metadata = await storedMetadata()
    const same =
      matches(metadata) &&
      metadata.timestamp !== undefined &&
      metadata.labMode === labMode &&
      metadata.wholesaleMode === wholesaleMode &&
      String(metadata.storeId) === String(store.id) &&
      metadata.profileId === profileId &&
      metadata.departmentIds === departmentIdsToCSV(departmentIds)
    if (same) return { products: await localProducts(), timestamp: null, fromCache: true, applied: true, isDelta: false }
  }
  if (!isCurrent()) throw abortError(ContextChangedText)
  const metadata = await storedMetadata()
  if (isDelta && !matches(metadata)) throw new CatalogueError(DeltaContextText, 'CATALOGUE_CONTEXT_CHANGED')
  if (!isDelta) generation += 1
  const ownGeneration = generation
  const startedAt = new Date().toISOString()
  const query: ProductQuery = { storeId: store.id, profileId, departmentIds, labMode, wholesaleMode, lastTime, signal }

  let products: SalesProduct[]
  let timestamp: string | null
  let eligibility: Eligibility | null = null
  let checkedAt: string | undefined = isDelta ? metadata?.eligibilityCheckedAt : startedAt
  try {
    ;({ products, timestamp } = await fetchProducts(query))
    const lastCheck = metadata?.eligibilityCheckedAt ? new Date(metadata.eligibilityCheckedAt).getTime() : Number.NaN
    if (isDelta && !(Date.now() - lastCheck < EligibilityCheckIntervalMs)) {
      if (!isCurrent()) return skipped(isDelta)
      eligibility = await fetchEligibility(query)
      if (!isCurrent()) return skipped(isDelta)
      const wanted = staleIds(eligibility, mergedInto(await localProducts(), products))
      for (let start = 0; start < wanted.length; start += KeySliceSize) {
        if (!isCurrent()) return skipped(isDelta)
        const slice = await fetchProducts({ ...query, lastTime: null, itemKeys: wanted.slice(start, start + KeySliceSize) })
        products = [...products, ...slice.products]
      }
      checkedAt = startedAt
    }
  } catch (error) {
    if (signal?.aborted) throw abortError(CancelledText)
    if (isAbort(error) || !useCacheOnError) throw error
    const saved = await storedMetadata()
    if (!matches(saved) || saved.timestamp === undefined) throw error
    if (Date.now() - saved.timestamp >= offlineWindowMinutes() * 60_000) throw new CatalogueError(ExpiredCacheText, 'OFFLINE_CACHE_EXPIRED')
    return { products: await localProducts(), timestamp: null, fromCache: true, applied: true, isDelta: false }
  }
  if (signal?.aborted) throw abortError(CancelledText)
  if (!isCurrent()) return skipped(isDelta)

  const stillWanted = (): boolean => isCurrent() && ownGeneration === generation
  const eligibleIds = eligibility?.ids
  const { applied } = await chained(async () => {
    if (!stillWanted()) return { applied: false }
    return LocalDatabase.applyProductResponse(products as unknown as Record<string, unknown>[], {
      replace: !isDelta,
      metadata: { contextKey, storeId: store.id, profileId, departmentIds: departmentIdsToCSV(departmentIds), labMode, wholesaleMode, eligibilityCheckedAt: checkedAt },
      ...(eligibleIds ? { eligibleKeys: eligibleIds } : {}),
      ...(updateCheckpoint ? { checkpoint: timestamp ?? startedAt } : {}),
      isCurrent: stillWanted,
    })
  })
  if (!applied) return skipped(isDelta)
  return {
    products,
    timestamp,
    fromCache: false,
    applied: true,
    isDelta,
    ...(eligibleIds ? { eligibleIds } : {}),
    ...(checkedAt ? { eligibilityCheckedAt: checkedAt } : {}),
  }
}

// Starts a new generation, so no write of an earlier download lands after it.
export function clearProductCache(): Promise<void> {
  generation += 1
  return chained(() => LocalDatabase.clearProducts())
}
