import { useEffect, useRef, useState } from 'react'
import { showToast } from '../../../kit/toastStore.ts'
import type { CartApi } from '../cart/index.ts'
import { WholesaleProfile } from '../panels/index.ts'
import type { PriceProfile } from '../salesModel.ts'
import type { SalesProduct } from '../salesProduct.ts'
import { getPriceProfile, getPriceProfileSelection, setPriceProfile } from '../selections.ts'
import { profileSwitchPlan } from './screenPricing.ts'

interface Catalogue {
  products: readonly SalesProduct[]
  isLoading: boolean
  // The catalogue's context (store, profile, modes) it was loaded for.
  contextKey: string
}

// The menu's "Switch Price Profile": the profile is stored, the cart emptied
// when it crosses between retail and wholesale, else repriced once the
// catalogue of the new profile has loaded. A recalled document that turns the
// pro-forma screen's wholesale pricing on or off was priced from the catalogue
// it left, so the cart waits for the other one. Every other catalogue reload
// (the menu's Refresh, a catch-up) looks at the lines again under the same profile.
export function useProfileSwitch(cart: CartApi, catalogue: Catalogue, wholesalePricing: boolean, onWholesalePricing: (on: boolean) => void) {
  const [open, setOpen] = useState(false)
  const [profile, setProfile] = useState<PriceProfile>(getPriceProfileSelection)
  // The catalogue the cart waits for: its profile, and the catalogue it left.
  const repriceUnder = useRef<{ profileId: number; profileChanged: boolean; leftKey: string } | null>(null)
  // The catalogue the lines were last looked at against.
  const repricedFrom = useRef<readonly SalesProduct[] | null>(null)
  const { products, isLoading, contextKey } = catalogue
  useEffect(() => {
    if (!cart.hydrated || isLoading || products === repricedFrom.current) return
    const wanted = repriceUnder.current
    if (wanted !== null && (contextKey === wanted.leftKey || getPriceProfile().id !== wanted.profileId)) return
    // No catalogue (no store chosen yet) is a fresh empty list on every draw, and moves nothing.
    if (wanted === null && products.length === 0) return
    repriceUnder.current = null
    repricedFrom.current = products
    cart.reprice({ products, profileId: getPriceProfile().id, profileChanged: wanted?.profileChanged ?? false })
  }, [products, isLoading, contextKey, cart])

  const apply = (chosen: PriceProfile): void => {
    const plan = profileSwitchPlan(wholesalePricing, chosen, cart.lines.length > 0)
    const before = getPriceProfile().id
    if (plan.storedProfile !== null) {
      setPriceProfile(plan.storedProfile)
      // Drawn again, the screen loads the catalogue under the new profile.
      setProfile(plan.storedProfile)
    }
    if (plan.clearsCart) cart.clear()
    else {
      cart.dropRecalledPrices()
      if (getPriceProfile().id !== before) repriceUnder.current = { profileId: getPriceProfile().id, profileChanged: true, leftKey: contextKey }
    }
    onWholesalePricing(plan.wholesalePricing)
    showToast(plan.message, 'success')
  }

  return {
    open,
    current: wholesalePricing ? WholesaleProfile : profile,
    show: () => {
      // A recalled document may have changed the profile meanwhile.
      setProfile(getPriceProfileSelection())
      setOpen(true)
    },
    close: () => {
      setOpen(false)
    },
    apply,
    // After the document's profile is stored, before its lines are loaded.
    documentPricing: (wholesale: boolean): void => {
      if (wholesale !== wholesalePricing) repriceUnder.current = { profileId: getPriceProfile().id, profileChanged: false, leftKey: contextKey }
      onWholesalePricing(wholesale)
    },
  }
}
