import { useContext } from 'react'
import { formatCurrency } from '../../../platform/settings/derivedSettings.ts'
import { SettingsService } from '../../../platform/settings/settingsService.ts'
import { SettingsContext } from '../../../platform/settings/useSettings.ts'

// Money as the settings' currency formatter writes it, also where no settings provider is mounted.
export function useMoney(): (amount: number) => string {
  const settings = useContext(SettingsContext)
  return settings ? (amount) => settings.formatCurrency(amount) : (amount) => formatCurrency(SettingsService.getCachedSettings(), amount)
}
