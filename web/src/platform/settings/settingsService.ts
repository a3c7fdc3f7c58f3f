import { AuthService } from '../auth/authService.ts'
import { identityHeaders, storedAccessToken } from '../api/requestIdentity.ts'
import { settings as deployment } from '../config/settings.ts'
import { VersionService } from '../version/versionService.ts'
import { cacheSettings, clearCache, getCachedSettings, isCacheStale } from './settingsCache.ts'
import { normalizeSettingsCatalog, toGroupKey, type SettingsDocument } from './settingsCatalog.ts'

export const OutletChangedText = 'Outlet changed'

function getScope(): string {
  const headers: Partial<Record<string, string>> = identityHeaders(true)
  return `${headers.BusinessId ?? ''}:${headers.OutletId ?? ''}`
}

const aborted = (message: string): DOMException => new DOMException(message, 'AbortError')
const isAbort = (error: unknown): boolean => error instanceof DOMException && error.name === 'AbortError'

async function send(method: string, path: string, body: unknown, signedIn = true, signal?: AbortSignal): Promise<Response> {
  const response = await fetch(`${deployment.apiBaseUrl}${path}`, {
    method,
    signal,
    headers: { 'Content-Type': 'application/json', ...(signedIn ? AuthService.getAuthenticatedHeaders() : identityHeaders(true)) },
    ...(body === undefined ? {} : { body: JSON.stringify(body) }),
  })
  VersionService.updateFromResponseHeaders(response.headers)
  return response
}

async function dataOf<T>(response: Response): Promise<T> {
  const body = (await response.json()) as { data?: T } & T
  return body.data ?? body
}

let current: SettingsDocument | null = null

async function updated(path: string, body: unknown, failure: string): Promise<SettingsDocument> {
  const scope = getScope()
  const response = await send('PATCH', path, body)
  if (!response.ok) throw new Error(`${failure}: ${String(response.status)}`)
  if (getScope() !== scope) throw aborted(OutletChangedText)
  const document = normalizeSettingsCatalog(await dataOf<SettingsDocument>(response))
  clearCache(true)
  clearCache(false)
  cacheSettings(document, scope)
  current = document
  return document
}

export const SettingsService = {
  getScope,
  normalizeSettingsCatalog,
  toGroupKey,
  getCachedSettings: (signedIn = true) => getCachedSettings(getScope(), signedIn),
  isCacheStale: (signedIn = true) => isCacheStale(signedIn),
  cacheSettings: (document: SettingsDocument, signedIn = true) => {
    cacheSettings(document, getScope(), signedIn)
  },
  clearCache: () => {
    clearCache(true)
    clearCache(false)
  },
  clearAuthenticatedCache: () => {
    clearCache(true)
  },
  clearBootstrapCache: () => {
    clearCache(false)
  },

  async getSettings(force = false, signedIn = storedAccessToken() !== null, options: { signal?: AbortSignal } = {}): Promise<SettingsDocument> {
    const scope = getScope()
    try {
      if (!force && !isCacheStale(signedIn)) {
        const cached = getCachedSettings(scope, signedIn)
        if (cached) return (current = cached)
      }
      const response = await send('GET', signedIn ? '/settings' : '/settings/bootstrap', undefined, signedIn, options.signal)
      if (!response.ok) throw new Error(`Settings fetch failed: ${String(response.status)}`)
      const data = await dataOf<SettingsDocument>(response)
      const document = signedIn ? normalizeSettingsCatalog(data) : data
      if (options.signal?.aborted || getScope() !== scope) throw aborted('Settings request was cancelled')
      cacheSettings(document, scope, signedIn)
      return (current = document)
    } catch (error) {
      if (getScope() !== scope) throw aborted(OutletChangedText)
      if (isAbort(error)) throw error
      console.error('SettingsService: Error fetching settings:', error)
      const fallback = getCachedSettings(scope, signedIn)
      if (!fallback) throw error
      console.warn('SettingsService: Using stale cache due to API error')
      return (current = fallback)
    }
  },

  getConfigSettings: (): Record<string, unknown> => current?.config ?? {},

  updateConfigValues: (values: Record<string, unknown>) => updated('/settings/config', { values }, 'Failed to update configuration settings'),
  updateOfflineSalesMode: (mode: number) =>
    updated('/settings/offline-sales-mode', { offlineSalesMode: mode }, 'Failed to update offline sales mode'),

  async getOutletSettings(options: { signal?: AbortSignal } = {}): Promise<unknown> {
    const scope = getScope()
    const response = await send('GET', '/settings/outlet', undefined, true, options.signal)
    if (!response.ok) throw new Error('Unable to load outlet settings.')
    if (getScope() !== scope) throw aborted(OutletChangedText)
    return dataOf(response)
  },

  async saveOutletSettings(record: { outletId?: unknown }): Promise<unknown> {
    const scope = getScope()
    const headers: Partial<Record<string, string>> = identityHeaders(true)
    if (getScope() !== scope) throw aborted(OutletChangedText)
    if (String(headers.OutletId) !== String(record.outletId)) throw new Error('The selected outlet has changed. Reload its settings.')
    const response = await send('PUT', '/settings/outlet', record)
    if (!response.ok) {
      const problem = (await response.json().catch(() => ({}))) as { title?: string }
      throw new Error(problem.title || 'Unable to save outlet settings.')
    }
    if (getScope() !== scope) throw new Error('The selected outlet changed while saving. Reload its settings.')
    SettingsService.clearCache()
    return dataOf(response)
  },
} as const
