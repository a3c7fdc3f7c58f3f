import type { SalesStore } from './salesModel.ts'
import { getCurrentStore, getDepartmentIds, getPriceProfile } from './selections.ts'

// The catalogue a selling screen holds when it names its store itself, so a
// background catch-up refreshes the list on screen and not the default one.
export interface PublishedCatalogue {
  store: SalesStore
  profileId: number
  departmentIds: readonly number[]
  labMode: boolean
  wholesaleMode: boolean
}

let published: PublishedCatalogue | null = null

export function publishCatalogueContext(context: PublishedCatalogue): () => void {
  published = context
  return () => {
    if (published === context) published = null
  }
}

export function currentCatalogueContext(): PublishedCatalogue | null {
  if (published) return published
  const store = getCurrentStore()
  if (!store) return null
  return { store, profileId: getPriceProfile().id, departmentIds: getDepartmentIds(), labMode: false, wholesaleMode: false }
}
