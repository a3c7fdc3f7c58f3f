import { z } from 'zod'
import { Acknowledged } from '../api/acknowledged.ts'
import { endpoint, type Method } from '../api/endpoint.ts'
import type { FailureText } from '../api/failedReply.ts'
import { readReply } from '../api/readReply.ts'
import { identityHeaders, storedAccessToken } from '../api/requestIdentity.ts'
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

// Each is read as the reply's `data`, else the reply, and a refusal restarts
// no set-up. The outlet's record and the payroll's tax document are taken as
// they came: their screens read them, each through its own reader.
const call = <Reply extends z.ZodType>(method: Method, path: string, reply: Reply, label: string, failure: FailureText, access?: 'signed-out') =>
  endpoint({ ...(method === 'GET' ? { method } : { method, safety: 'plain' as const }), path, reply, label, access, options: { failure, restartSetup: false } })

const getSignedIn = call('GET', '/settings', SettingsReply, 'Get Settings', statusText('Settings fetch failed'))
// Before anyone signs in: the device's identity, no token.
const getBootstrap = call('GET', '/settings/bootstrap', SettingsReply, 'Get Bootstrap Settings', statusText('Settings fetch failed'), 'signed-out')
const updateConfig = call('PATCH', '/settings/config', SettingsReply, 'Update Configuration Settings', statusText('Failed to update configuration settings'))
const updateOfflineMode = call('PATCH', '/settings/offline-sales-mode', SettingsReply, 'Update Offline Sales Mode', statusText('Failed to update offline sales mode'))
const getOutlet = call('GET', '/settings/outlet', z.unknown(), 'Get Outlet Settings', fixedText('Unable to load outlet settings.'))
const saveOutlet = call('PUT', '/settings/outlet', z.unknown(), 'Save Outlet Settings', (_status, body) => readReply(ProblemTitle, body, 'Outlet settings') || 'Unable to save outlet settings.')
const getPayrollTax = call('GET', '/settings/payroll/tax-configuration', z.unknown(), 'Get Payroll Tax Configuration', statusText('Failed to load payroll tax configuration'))
const savePayrollTax = call('PUT', '/settings/payroll/tax-configuration', Acknowledged, 'Save Payroll Tax Configuration', statusText('Failed to save payroll tax configuration'))

let current: SettingsDocument | null = null

async function updated(update: typeof updateConfig, body: unknown): Promise<SettingsDocument> {
  const scope = getScope()
  const reply = await update({ body })
  if (getScope() !== scope) throw aborted(OutletChangedText)
  const document = normalizeSettingsCatalog(reply)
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
      const data = await (signedIn ? getSignedIn : getBootstrap)({ signal: options.signal })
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

  updateConfigValues: (values: Record<string, unknown>) => updated(updateConfig, { values }),
  updateOfflineSalesMode: (mode: number) => updated(updateOfflineMode, { offlineSalesMode: mode }),

  async getOutletSettings(options: { signal?: AbortSignal } = {}): Promise<unknown> {
    const scope = getScope()
    const reply = await getOutlet({ signal: options.signal })
    if (getScope() !== scope) throw aborted(OutletChangedText)
    return reply
  },

  // The payroll tax document; the page reads it (null when none is saved yet).
  getPayrollTaxConfiguration: (): Promise<unknown> => getPayrollTax(),
  savePayrollTaxConfiguration: (document: unknown): Promise<unknown> => savePayrollTax({ body: document }),

  async saveOutletSettings(record: { outletId?: unknown }): Promise<unknown> {
    const scope = getScope()
    const headers: Partial<Record<string, string>> = identityHeaders(true)
    if (getScope() !== scope) throw aborted(OutletChangedText)
    if (String(headers.OutletId) !== String(record.outletId)) throw new Error('The selected outlet has changed. Reload its settings.')
    const reply = await saveOutlet({ body: record })
    if (getScope() !== scope) throw new Error('The selected outlet changed while saving. Reload its settings.')
    SettingsService.clearCache()
    return reply
  },
} as const
