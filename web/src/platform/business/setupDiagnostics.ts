import { settings } from '../config/settings.ts'
import { get_platform_kind, get_runtime_kind } from '../runtime/runtime.ts'
import { LocalStorageKey } from '../storage/storageKeys.ts'
import { ClientVersion } from '../version/versionState.ts'

export interface DiagnosticsEntry {
  at: string
  event: string
  environment: Record<string, unknown>
  details: unknown
}

const MaxEntries = 25

function read(): DiagnosticsEntry[] {
  try {
    const parsed = JSON.parse(localStorage.getItem(LocalStorageKey.setupDiagnostics) ?? '[]') as unknown
    return Array.isArray(parsed) ? (parsed as DiagnosticsEntry[]) : []
  } catch {
    return []
  }
}

function write(entries: DiagnosticsEntry[]): void {
  try {
    localStorage.setItem(LocalStorageKey.setupDiagnostics, JSON.stringify(entries.slice(-MaxEntries)))
  } catch {
    // The journal is a help for support; a full storage must not stop set-up.
  }
}

export const deviceIdSuffix = (id: string | null | undefined): string => (id ?? '').slice(-8)

export const SetupDiagnostics = {
  getEnvironment(): Record<string, unknown> {
    return {
      appVersion: ClientVersion,
      runtime: get_runtime_kind(),
      platform: get_platform_kind(),
      apiBaseUrl: settings.apiBaseUrl,
      mode: 'production',
      dev: false,
      prod: true,
      origin: location.origin,
      path: `${location.pathname}${location.search}`,
      online: navigator.onLine,
      userAgent: navigator.userAgent,
    }
  },

  log(event: string, details: unknown = {}): DiagnosticsEntry {
    const entry = { at: new Date().toISOString(), event, environment: SetupDiagnostics.getEnvironment(), details }
    write([...read(), entry])
    console.info('[SetupDiagnostics]', event, entry)
    return entry
  },

  logRequest(
    name: string,
    request: { url: string; method?: string; tenantId?: string | null; outletId?: string | null; deviceId?: string | null },
  ): DiagnosticsEntry {
    return SetupDiagnostics.log(`${name}:request`, {
      method: request.method ?? 'GET',
      url: request.url,
      tenantId: request.tenantId,
      outletId: request.outletId,
      deviceIdSuffix: deviceIdSuffix(request.deviceId),
    })
  },

  logResponse(name: string, response: Response): DiagnosticsEntry {
    return SetupDiagnostics.log(`${name}:response`, {
      status: response.status,
      ok: response.ok,
      url: response.url,
      type: response.type,
      redirected: response.redirected,
    })
  },

  logError(name: string, error: unknown, extra: Record<string, unknown> = {}): DiagnosticsEntry {
    const e = error instanceof Error ? error : new Error(String(error))
    return SetupDiagnostics.log(`${name}:error`, { ...extra, name: e.name, message: e.message, stack: e.stack })
  },

  getSnapshot(setupInfo: unknown): { environment: Record<string, unknown>; setupInfo: unknown; entries: DiagnosticsEntry[] } {
    return { environment: SetupDiagnostics.getEnvironment(), setupInfo, entries: read() }
  },

  clear(): void {
    try {
      localStorage.removeItem(LocalStorageKey.setupDiagnostics)
    } catch {
      // Nothing to clear when storage is unavailable.
    }
  },
} as const
