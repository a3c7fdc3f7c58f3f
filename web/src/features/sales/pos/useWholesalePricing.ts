import { useEffect, useMemo, useRef, useState } from 'react'
import { useAuth } from '../../../platform/auth/useAuth.ts'
import { SettingsService } from '../../../platform/settings/settingsService.ts'
import { useSettings } from '../../../platform/settings/useSettings.ts'
import { pricingUser, rememberedPricing, rememberPricing, restoredPricing, type CartApi, type CartPricing } from '../cart/index.ts'
import { usePriceProfiles, WholesaleProfile } from '../panels/index.ts'
import { getPriceProfileSelection, resetPriceProfile, setPriceProfile } from '../selections.ts'
import { pricedScreen } from './screenPricing.ts'
import type { TerminalSettings } from './terminalModes.ts'

// Whether the pro-forma screen prices wholesale, and the user scope its cart
// draft is kept under; other screens keep their own settings and no draft.
export function useWholesalePricing(settings: TerminalSettings) {
  const { user } = useAuth()
  const scope = `${SettingsService.getScope()}:${pricingUser(user)}`
  const draft = useMemo(() => (settings.wholesaleToggle ? { scope } : null), [settings.wholesaleToggle, scope])
  const [wholesale, setWholesale] = useState(false)
  const screen = useMemo(() => pricedScreen(settings, wholesale), [settings, wholesale])
  return { screen, wholesale, setWholesale, draft }
}

const pricingOf = (scope: string, wholesale: boolean): CartPricing => ({
  scope,
  selection: wholesale ? WholesaleProfile : getPriceProfileSelection(),
  wholesaleMode: wholesale,
})

// The pricing the pro-forma cart's draft keeps: restored once the draft has
// loaded, where the outlet lets it persist (`persistProformaPriceProfile`,
// default on), recorded on every change, reset with the cart where it may not persist.
export function useDraftPricing(cart: CartApi, { draft, setWholesale }: ReturnType<typeof useWholesalePricing>) {
  const { config } = useSettings()
  const persist = config.persistProformaPriceProfile !== false
  const restored = useRef(false)
  // The cart's own draft first, else the user's last choice on this screen.
  const remembered = useMemo(() => (draft === null ? null : rememberedPricing(draft.scope)), [draft])
  const stored = cart.pricing ?? remembered
  const record = (pricing: CartPricing): void => {
    cart.setPricing(pricing)
    rememberPricing(pricing)
  }
  // A remembered profile is checked against the service's list first.
  const checksProfile = draft !== null && cart.hydrated && persist && (stored?.selection.id ?? 0) > 0
  const profiles = usePriceProfiles(checksProfile)
  const listed = profiles.data?.map((profile) => profile.id) ?? null

  useEffect(() => {
    if (draft === null || restored.current || !cart.hydrated || (checksProfile && profiles.isPending)) return
    restored.current = true
    const choice = restoredPricing(stored, persist, listed)
    if (choice !== null) {
      if (!choice.wholesaleMode) setPriceProfile(choice.selection)
      setWholesale(choice.wholesaleMode)
    }
    const pricing = pricingOf(draft.scope, choice?.wholesaleMode ?? false)
    cart.setPricing(pricing)
    rememberPricing(pricing)
  }, [draft, cart, checksProfile, profiles.isPending, stored, persist, listed, setWholesale])

  return {
    priceWholesale: (on: boolean): void => {
      if (draft === null) return
      setWholesale(on)
      record(pricingOf(draft.scope, on))
    },
    // After a sale or a save.
    clearCart: (): void => {
      cart.clear()
      if (draft === null || persist) return
      resetPriceProfile()
      setWholesale(false)
      record(pricingOf(draft.scope, false))
    },
  }
}
