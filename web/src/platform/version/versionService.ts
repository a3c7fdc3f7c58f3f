import { settings } from '../config/settings.ts'
import { TrustedServerClock } from '../clock/trustedServerClock.ts'
import { callHost } from '../host/hostBridge.ts'
import { HostCommand } from '../host/hostCommands.ts'
import { get_platform_kind, get_runtime_kind, is_desktop_host, is_mobile_shell } from '../runtime/runtime.ts'
import { acceptReleaseValue, ReleaseHeaders } from './releaseValues.ts'
import {
  getClientHeaders,
  getState,
  ReleaseFields,
  setState,
  subscribe,
  type ReleaseField,
  type VersionState,
} from './versionState.ts'

type FetchInput = Parameters<typeof fetch>[0]

function addressOf(input: FetchInput): string {
  if (typeof input === 'string') return input
  return input instanceof URL ? input.href : input.url
}

function shouldHandleFetch(input: FetchInput): boolean {
  const address = addressOf(input)
  return address.startsWith(settings.apiBaseUrl) || address.startsWith('/')
}

function requestHeaders(input: FetchInput, options?: RequestInit): Headers {
  if (options?.headers) return new Headers(options.headers)
  return input instanceof Request ? new Headers(input.headers) : new Headers()
}

function withVersionHeaders(input: FetchInput, options: RequestInit = {}): RequestInit {
  const headers = requestHeaders(input, options)
  for (const [name, value] of Object.entries(getClientHeaders())) {
    if (value !== '' && !headers.has(name)) headers.set(name, value)
  }
  return { ...options, headers }
}

function releasePatch(read: (field: ReleaseField | 'serverLocalTime') => unknown): Partial<VersionState> {
  const patch: Record<string, string> = {}
  for (const field of [...ReleaseFields, 'serverLocalTime'] as const) {
    const value = acceptReleaseValue(field, read(field))
    if (value !== null) patch[field] = value
  }
  return patch
}

function updateFromResponseHeaders(headers: Headers): void {
  TrustedServerClock.updateFromResponseHeaders(headers)
  setState(releasePatch((field) => headers.get(ReleaseHeaders[field])))
}

async function nativeShellInfo(): Promise<Partial<VersionState>> {
  if (is_desktop_host()) {
    const reply = await callHost<string>(HostCommand.appVersion)
    if (reply.ok) return { nativeShellVersion: reply.value }
    console.warn('VersionService: Could not read the desktop shell version', reply.error)
    return {}
  }
  if (is_mobile_shell()) {
    try {
      const app = (window as unknown as { Capacitor?: { Plugins?: { App?: { getInfo?: () => Promise<{ version?: string; build?: string }> } } } })
        .Capacitor?.Plugins?.App
      const info = await app?.getInfo?.()
      return { nativeShellVersion: info?.version ?? '', clientBuild: info?.build ?? getState().clientBuild }
    } catch {
      console.warn('VersionService: Could not read native app version')
    }
  }
  return {}
}

let installed = false

export const VersionService = {
  getState,
  setState,
  subscribe,
  getClientHeaders,
  shouldHandleFetch,
  withVersionHeaders,
  updateFromResponseHeaders,
  releasePatch,

  async initializeNativeInfo(): Promise<VersionState> {
    setState({ runtime: get_runtime_kind(), platform: get_platform_kind() })
    setState(await nativeShellInfo())
    return getState()
  },

  // The first wrapper of the page's fetch: the client headers go out, the
  // reply's release and clock headers come back in.
  installFetchInterceptor(): void {
    if (installed) return
    installed = true
    const next = window.fetch.bind(window)
    window.fetch = async (input, options) => {
      if (!shouldHandleFetch(input)) return next(input, options)
      // An anonymous request (a public page's) carries only the headers its caller chose.
      const response = await next(input, options?.credentials === 'omit' ? options : withVersionHeaders(input, options))
      updateFromResponseHeaders(response.headers)
      return response
    }
  },
} as const
