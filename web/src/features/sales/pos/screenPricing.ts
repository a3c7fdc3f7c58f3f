import { pricingSetText, WholesaleProfile } from '../panels/index.ts'
import type { PriceProfile } from '../salesModel.ts'
import type { TerminalSettings } from './terminalModes.ts'

// The pro-forma screen may price wholesale; it then prices as the wholesale
// screen does: the catalogue in wholesale mode, no quantity levels.
export function pricedScreen(settings: TerminalSettings, wholesalePricing: boolean): TerminalSettings {
  if (!settings.wholesaleToggle || !wholesalePricing) return settings
  return { ...settings, wholesaleMode: true, allowPriceLevels: false }
}

export interface ProfileSwitchPlan {
  wholesalePricing: boolean
  // The sales profile to keep; "Wholesale" is the screen's pricing, not a profile.
  storedProfile: PriceProfile | null
  // Retail lines cannot stay in a wholesale cart, nor the other way round.
  clearsCart: boolean
  message: string
}

export function profileSwitchPlan(wholesaleNow: boolean, chosen: PriceProfile, cartHasLines: boolean): ProfileSwitchPlan {
  const wholesale = chosen.id === WholesaleProfile.id
  return {
    wholesalePricing: wholesale,
    storedProfile: wholesale ? null : chosen,
    clearsCart: cartHasLines && wholesale !== wholesaleNow,
    message: pricingSetText(chosen),
  }
}
