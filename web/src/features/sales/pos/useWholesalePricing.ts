import { useState } from 'react'
import { useAuth } from '../../../platform/auth/useAuth.ts'
import { SettingsService } from '../../../platform/settings/settingsService.ts'
import { useSettings } from '../../../platform/settings/useSettings.ts'
import { pricingUser, rememberedPricing, rememberPricing } from '../cart/index.ts'
import { WholesaleProfile } from '../panels/index.ts'
import { getPriceProfileSelection } from '../selections.ts'
import { pricedScreen } from './screenPricing.ts'
import type { TerminalSettings } from './terminalModes.ts'

// Whether the pro-forma screen prices wholesale, remembered per user where the
// outlet lets the choice persist; other screens keep their own settings.
export function useWholesalePricing(settings: TerminalSettings) {
  const { config } = useSettings()
  const { user } = useAuth()
  const who = pricingUser(user)
  const persist = config.persistProformaPriceProfile !== false
  const [wholesale, setWholesale] = useState(
    () => settings.wholesaleToggle && rememberedPricing(SettingsService.getScope(), who, persist, [])?.wholesaleMode === true,
  )
  const priceWholesale = (on: boolean): void => {
    if (!settings.wholesaleToggle) return
    setWholesale(on)
    rememberPricing(SettingsService.getScope(), who, { selection: on ? WholesaleProfile : getPriceProfileSelection(), wholesaleMode: on })
  }
  return { screen: pricedScreen(settings, wholesale), wholesale, priceWholesale }
}
