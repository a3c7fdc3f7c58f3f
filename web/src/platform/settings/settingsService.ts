import { ApiClient, type ApiRequestOptions } from '../api/apiClient.ts'
import type { FailureText } from '../api/failedReply.ts'
import { readReply } from '../api/readReply.ts'
import { identityHeaders, storedAccessToken } from '../api/requestIdentity.ts'
import { signedIn as signedInCall } from '../auth/signedIn.ts'
import { cacheSettings, clearCache, getCachedSettings, isCacheStale } from './settingsCache.ts'
import { normalizeSettingsCatalog, toGroupKey, type SettingsDocument } from './settingsCatalog.ts'
import { ProblemTitle, SettingsReply } from './settingsReaders.ts'

export const OutletChangedText = 'Outlet changed'

function getScope(): string {
  const headers: Partial<Record<string, string>> = identityHeaders(true)
  return `${headers.BusinessId ?? ''}:${headers.OutletId ?? ''}`
}

const aborted = (message: string): DOMException => new DOMException(message, 'AbortError')
const isAbort = (error: unknown): boolean => error instanceof DOMException && error.name === 'AbortError'

const statusText =
  (text: string): FailureText =>
  (status) =>
    `${text}: ${String(status)}`
const fixedText = (text: string): FailureText => () => text

// The reply's `data`, else the reply; the reply headers reach the version state.
async function send(method: string, path: string, body: unknown, failure: FailureText, options: ApiRequestOptions = {}): Promise<unknown> {
  const call: ApiRequestOptions = { reply: 'body', failure, restartSetup: false, ...signedInCall(), ...options }
  const reply = await (method === 'GET' ? ApiClient.get(path, call) : method === 'PUT' ? ApiClient.put(path, body, call) : ApiClient.patch(path, body, call))
  return reply.data
}

let current: SettingsDocument | null = null

async function updated(path: string, body: unknown, failure: string): Promise<SettingsDocument> {
  const scope = getScope()
  const reply = await send('PATCH', path, body, statusText(failure))
  if (getScope() !== scope) throw aborted(OutletChangedText)
  const document = normalizeSettingsCatalog(readReply(SettingsReply, reply, 'Settings'))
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
      const reply = await send('GET', signedIn ? '/settings' : '/settings/bootstrap', undefined, statusText('Settings fetch failed'), {
        signal: options.signal,
        ...(signedIn ? {} : { identity: 'outlet', headers: {} }),
      })
      const data = readReply(SettingsReply, reply, 'Settings')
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
    const reply = await send('GET', '/settings/outlet', undefined, fixedText('Unable to load outlet settings.'), { signal: options.signal })
    if (getScope() !== scope) throw aborted(OutletChangedText)
    return reply
  },

  // The payroll tax document; the page reads it (null when none is saved yet).
  getPayrollTaxConfiguration: (): Promise<unknown> =>
    send('GET', '/settings/payroll/tax-configuration', undefined, statusText('Failed to load payroll tax configuration')),
  savePayrollTaxConfiguration: (document: unknown): Promise<unknown> =>
    send('PUT', '/settings/payroll/tax-configuration', document, statusText('Failed to save payroll tax configuration')),

  async saveOutletSettings(record: { outletId?: unknown }): Promise<unknown> {
    const scope = getScope()
    const headers: Partial<Record<string, string>> = identityHeaders(true)
    if (getScope() !== scope) throw aborted(OutletChangedText)
    if (String(headers.OutletId) !== String(record.outletId)) throw new Error('The selected outlet has changed. Reload its settings.')
    const reply = await send('PUT', '/settings/outlet', record, (_status, body) => readReply(ProblemTitle, body, 'Outlet settings') || 'Unable to save outlet settings.')
    if (getScope() !== scope) throw new Error('The selected outlet changed while saving. Reload its settings.')
    SettingsService.clearCache()
    return reply
  },
} as const
