import { settings } from '../config/settings.ts'
import { get_platform_kind, get_runtime_kind, type PlatformKind, type RuntimeKind } from '../runtime/runtime.ts'

export const ClientVersion = '2.0.53.4675'
export const ClientBuild = '20261030.1'

export type UpdateSeverity = 'none' | 'optional' | 'required'

export interface VersionState {
  clientVersion: string
  clientBuild: string
  runtime: RuntimeKind
  platform: PlatformKind
  nativeShellVersion: string
  backendVersion: string
  updateName: string
  updateSeverity: UpdateSeverity
  releaseNotesUrl: string
  updateUrl: string
  windowsDownloadUrl: string
  macDownloadUrl: string
  androidDownloadUrl: string
  iosDownloadUrl: string
  deepLinkScheme: string
  serverLocalTime: string
}

// The release fields, in the order of their headers.
export const ReleaseFields = [
  'backendVersion',
  'updateName',
  'updateSeverity',
  'releaseNotesUrl',
  'updateUrl',
  'windowsDownloadUrl',
  'macDownloadUrl',
  'androidDownloadUrl',
  'iosDownloadUrl',
  'deepLinkScheme',
] as const satisfies readonly (keyof VersionState)[]
export type ReleaseField = (typeof ReleaseFields)[number]

let state: VersionState = {
  clientVersion: ClientVersion,
  clientBuild: ClientBuild,
  runtime: get_runtime_kind(),
  platform: get_platform_kind(),
  nativeShellVersion: '',
  backendVersion: '',
  updateName: '',
  updateSeverity: 'none',
  releaseNotesUrl: '',
  updateUrl: '',
  windowsDownloadUrl: `${settings.updateSiteUrl}/apps/cloud/quillmar-cloud-${ClientVersion}-setup.exe`,
  macDownloadUrl: '',
  androidDownloadUrl: '',
  iosDownloadUrl: '',
  deepLinkScheme: 'quillmar',
  serverLocalTime: '',
}

type Listener = (state: VersionState) => void
const listeners = new Set<Listener>()

export function getState(): VersionState {
  return { ...state }
}

export function setState(patch: Partial<VersionState>): void {
  const next = { ...state, ...patch }
  if (JSON.stringify(next) === JSON.stringify(state)) return
  state = next
  const copy = getState()
  listeners.forEach((listener) => {
    listener(copy)
  })
}

export function subscribe(listener: Listener): () => void {
  listeners.add(listener)
  return () => {
    listeners.delete(listener)
  }
}

export function getClientHeaders(): Record<'X-Client-Version' | 'X-Runtime' | 'X-Platform', string> {
  return { 'X-Client-Version': state.clientVersion, 'X-Runtime': state.runtime, 'X-Platform': state.platform }
}
