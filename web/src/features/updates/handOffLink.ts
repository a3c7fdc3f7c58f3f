import type { VersionState } from '../../platform/version/versionState.ts'

// The link that asks the installed program to open this page's address.
export function buildHandOffLink(path: string | undefined, state: VersionState): string {
  const scheme = state.deepLinkScheme || 'quillmar'
  const where = path ?? window.location.pathname
  const address = `${window.location.origin}${where}${path === undefined ? window.location.search : ''}`
  return `${scheme}://open?url=${encodeURIComponent(address)}`
}
