import { useCallback, useEffect, useMemo, useRef, useState, type ReactNode } from 'react'
import { describeError } from '../api/describeError.ts'
import { TenantScopeChangedEvent } from '../api/requestIdentity.ts'
import { useAuth } from '../auth/useAuth.ts'
import { BusinessService } from '../business/businessService.ts'
import { NotificationService } from '../connection/notificationService.ts'
import { Currencies, currencyOf, deriveSettings, formatCurrency } from './derivedSettings.ts'
import type { SettingsDocument } from './settingsCatalog.ts'
import { SettingsService } from './settingsService.ts'
import { SettingsContext, type SettingsContextValue } from './useSettings.ts'

const RetryDelayMs = 1_000
const MaxRetries = 10

const isAbort = (error: unknown): boolean => error instanceof DOMException && error.name === 'AbortError'

export function SettingsProvider({ children }: { children: ReactNode }) {
  const { isInitialized, isLoggedIn } = useAuth()
  const [apiSettings, setApiSettings] = useState<SettingsDocument | null>(null)
  const [loading, setLoading] = useState(false)
  const [error, setError] = useState<string | null>(null)
  const [lastRefresh, setLastRefresh] = useState<Date | null>(null)
  const loads = useRef(new Set<AbortController>())
  const retryTimer = useRef(0)

  const abortAll = useCallback(() => {
    window.clearTimeout(retryTimer.current)
    for (const load of loads.current) load.abort()
    loads.current.clear()
  }, [])

  // Whether a document arrived; an outlet not chosen yet gives false.
  const load = useCallback(async (force: boolean): Promise<boolean> => {
    const controller = new AbortController()
    loads.current.add(controller)
    setLoading(true)
    setError(null)
    try {
      if (!(await BusinessService.getSelectedOutletId())) {
        console.info('SettingsContext: No outlet ID available yet, skipping settings fetch')
        return false
      }
      const document = await SettingsService.getSettings(force, isLoggedIn, { signal: controller.signal })
      if (controller.signal.aborted) return true
      setApiSettings(document)
      setLastRefresh(new Date())
      return true
    } catch (failure) {
      if (isAbort(failure)) return true
      console.error('SettingsContext: Error loading settings:', failure)
      setError(describeError(failure, 'Failed to load settings'))
      return true
    } finally {
      loads.current.delete(controller)
      setLoading(false)
    }
  }, [isLoggedIn])

  const loadWithRetries = useCallback(() => {
    let attempts = 0
    const attempt = (): void => {
      void load(true).then((arrived) => {
        if (arrived) return
        attempts += 1
        if (attempts > MaxRetries) console.warn('SettingsContext: Max retries reached, giving up on settings load')
        else retryTimer.current = window.setTimeout(attempt, RetryDelayMs)
      })
    }
    attempt()
  }, [load])

  useEffect(() => {
    if (!isInitialized) return
    abortAll()
    if (!isLoggedIn) SettingsService.clearAuthenticatedCache()
    let current = true
    queueMicrotask(() => {
      if (!current) return
      setApiSettings(null)
      loadWithRetries()
    })
    const onScope = (): void => {
      abortAll()
      setApiSettings(null)
      loadWithRetries()
    }
    window.addEventListener(TenantScopeChangedEvent, onScope)
    const unsubscribe = NotificationService.subscribe('settings.changed', () => {
      void load(true)
    })
    return () => {
      current = false
      window.removeEventListener(TenantScopeChangedEvent, onScope)
      unsubscribe()
      abortAll()
    }
  }, [isInitialized, isLoggedIn, abortAll, load, loadWithRetries])

  const value = useMemo<SettingsContextValue>(() => {
    const config = apiSettings?.config ?? {}
    return {
      apiSettings,
      config,
      currency: apiSettings?.currency ?? null,
      settings: deriveSettings(apiSettings),
      loading,
      error,
      lastRefresh,
      refreshSettings: async () => {
        await load(true)
      },
      loadSettings: async (force = false) => {
        await load(force)
      },
      getSetting: (key) => config[key],
      isSettingEnabled: (key) => config[key] === true,
      formatCurrency: (amount, options) => formatCurrency(apiSettings, amount, options),
      getCurrencySymbol: () => currencyOf(apiSettings).symbol,
      getCurrencyInfo: () => currencyOf(apiSettings),
      currencies: Currencies,
    }
  }, [apiSettings, loading, error, lastRefresh, load])

  return <SettingsContext.Provider value={value}>{children}</SettingsContext.Provider>
}
