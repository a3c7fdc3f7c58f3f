import { useSyncExternalStore } from 'react'
import { getCurrentStore, subscribeCurrentStore } from './selections.ts'

// The selling store, kept current when it is chosen anywhere on the page.
export function useCurrentStore() {
  return useSyncExternalStore(subscribeCurrentStore, getCurrentStore)
}
