import { createContext, useContext } from 'react'
import type { CurrencyInfo, FormatOptions } from './derivedSettings.ts'
import type { SettingsDocument } from './settingsCatalog.ts'

export interface SettingsContextValue {
  apiSettings: SettingsDocument | null
  config: Record<string, unknown>
  currency: SettingsDocument['currency'] | null
  settings: Record<string, unknown>
  loading: boolean
  error: string | null
  lastRefresh: Date | null
  refreshSettings: () => Promise<void>
  loadSettings: (force?: boolean) => Promise<void>
  getSetting: (key: string) => unknown
  isSettingEnabled: (key: string) => boolean
  formatCurrency: (amount: number, options?: FormatOptions) => string
  getCurrencySymbol: () => string
  getCurrencyInfo: () => CurrencyInfo
  currencies: readonly CurrencyInfo[]
}

export const SettingsContext = createContext<SettingsContextValue | null>(null)

export function useSettings(): SettingsContextValue {
  const value = useContext(SettingsContext)
  if (!value) throw new Error('useSettings must be used within a SettingsProvider')
  return value
}
