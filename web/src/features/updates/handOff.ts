import { getState } from '../../platform/version/versionState.ts'
import { buildHandOffLink } from './handOffLink.ts'

export function openInstalledApp(path?: string): void {
  window.location.href = buildHandOffLink(path, getState())
}
