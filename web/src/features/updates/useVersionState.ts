import { useSyncExternalStore } from 'react'
import { getState, subscribe, type VersionState } from '../../platform/version/versionState.ts'

let snapshot = getState()
function read(): VersionState {
  const now = getState()
  if (JSON.stringify(now) !== JSON.stringify(snapshot)) snapshot = now
  return snapshot
}

export function useVersionState(): VersionState {
  return useSyncExternalStore(subscribe, read)
}
