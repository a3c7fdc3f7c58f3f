import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { act, renderHook, waitFor } from '@testing-library/react'
import { http, HttpResponse } from 'msw'
import type { ReactNode } from 'react'
import { beforeEach, describe, expect, it } from 'vitest'
import { AuthContext, type AuthContextValue } from '../../../platform/auth/useAuth.ts'
import { SettingsService } from '../../../platform/settings/settingsService.ts'
import { SettingsContext, type SettingsContextValue } from '../../../platform/settings/useSettings.ts'
import { LocalDatabase } from '../../../platform/storage/localDatabase.ts'
import { at, service, serveFakeService } from '../../../test/service.ts'
import { product } from '../cart/cartFixture.ts'
import { cartStoreFor } from '../cart/cartStore.ts'
import { useCart, type UseCartOptions } from '../cart/useCart.ts'
import { getPriceProfileSelection, setPriceProfile } from '../selections.ts'
import { TerminalScreens } from './terminalModes.ts'
import { tillTestScope } from './tillTestScope.ts'
import { useDraftPricing, useWholesalePricing } from './useWholesalePricing.ts'

serveFakeService()

const options: UseCartOptions = {
  rules: { checkStock: false, allowNegative: false, limitNegativeToTotalStock: false, showStock: true },
  tax: { rate: 0, mode: 0 },
  notify: () => undefined,
}
const Default = { id: -1, description: 'Use outlet default' }
const Gold = { id: 7, description: 'Gold customers' }
const rice = product({ id: 'p1', name: 'Rice', price: 250 })
let key = 0

tillTestScope()
beforeEach(() => {
  service.use(http.get(at('/sales/price-profiles'), () => HttpResponse.json({ success: true, data: [{ id: 7, description: 'Gold customers' }], message: 'OK', errors: null })))
})

// The pro-forma screen of staff member 4, with the draft its cart key holds.
async function proformaScreen(config: Record<string, unknown>, stored?: { scope?: string; selection: { id: number; description: string }; wholesaleMode: boolean }) {
  const cartKey = `proforma_cart_items_${String((key += 1))}`
  const scope = `${SettingsService.getScope()}:4`
  if (stored) await LocalDatabase.saveCartDraft(cartKey, [{ ...rice, id: 'p1', quantity: 2, sellingPrice: 250, name: 'Rice', type: 0 }], { scope, ...stored })
  const auth = { user: { id: 4, username: 'ada' } } as unknown as AuthContextValue
  const settings = { config, apiSettings: { config }, refreshSettings: () => Promise.resolve() } as unknown as SettingsContextValue
  const wrapper = ({ children }: { children: ReactNode }) => (
    <QueryClientProvider client={new QueryClient()}>
      <AuthContext.Provider value={auth}>
        <SettingsContext.Provider value={settings}>{children}</SettingsContext.Provider>
      </AuthContext.Provider>
    </QueryClientProvider>
  )
  const view = renderHook(
    () => {
      const pricing = useWholesalePricing({ ...TerminalScreens.proforma, cartStorageKey: cartKey })
      const cart = useCart(cartKey, { ...options, draft: pricing.draft })
      return { pricing, cart, draft: useDraftPricing(cart, pricing) }
    },
    { wrapper },
  )
  await waitFor(() => {
    expect(view.result.current.cart.pricing).not.toBeNull()
  })
  return { ...view, cartKey }
}

describe('the pro-forma screen’s pricing draft', () => {
  it.each([
    { what: 'wholesale pricing comes back', config: {}, stored: { selection: { id: -2, description: 'Wholesale' }, wholesaleMode: true }, wholesale: true, profile: Default },
    { what: 'a listed profile comes back', config: {}, stored: { selection: Gold, wholesaleMode: false }, wholesale: false, profile: Gold },
    { what: 'a profile the service no longer lists falls back to the default', config: {}, stored: { selection: { id: 9, description: 'Gone' }, wholesaleMode: false }, wholesale: false, profile: Default },
    { what: 'the outlet does not keep the pricing', config: { persistProformaPriceProfile: false }, stored: { selection: Gold, wholesaleMode: false }, wholesale: false, profile: Default },
  ])('$what', async ({ config, stored, wholesale, profile }) => {
    const { result } = await proformaScreen(config, stored)
    await waitFor(() => {
      expect(getPriceProfileSelection()).toEqual(profile)
    })
    expect(result.current.pricing.wholesale).toBe(wholesale)
    expect(result.current.cart.lines).toHaveLength(1)
    expect(result.current.cart.pricing).toMatchObject({ wholesaleMode: wholesale })
  })

  it('a draft of another user is discarded with its pricing', async () => {
    const { result } = await proformaScreen({}, { scope: 'acme:1:5', selection: { id: -2, description: 'Wholesale' }, wholesaleMode: true })
    expect(result.current.cart.lines).toEqual([])
    expect(result.current.pricing.wholesale).toBe(false)
  })

  it('a switch is written to the draft', async () => {
    const { result, cartKey } = await proformaScreen({})
    act(() => {
      result.current.draft.priceWholesale(true)
    })
    await cartStoreFor(cartKey).flushed()
    expect(await LocalDatabase.getItem(`${cartKey}_pricing`)).toMatchObject({ selection: { id: -2 }, wholesaleMode: true })
  })

  it("remembers a switch per user under proforma-pricing: and the scope", async () => {
    const { result } = await proformaScreen({})
    act(() => {
      result.current.draft.priceWholesale(true)
    })
    expect(JSON.parse(localStorage.getItem(`proforma-pricing:${SettingsService.getScope()}:4`) ?? 'null')).toMatchObject({ selection: { id: -2 }, wholesaleMode: true })
  })

  it.each([
    { what: "the user's remembered wholesale pricing", user: '4', selection: { id: -2, description: 'Wholesale' }, wholesale: true },
    { what: "another user's memory", user: '5', selection: { id: -2, description: 'Wholesale' }, wholesale: false },
    { what: 'a memory whose selection id is below -2', user: '4', selection: { id: -3, description: 'Broken' }, wholesale: false },
  ])('without a draft, a new cart takes $what', async ({ user, selection, wholesale }) => {
    localStorage.setItem(`proforma-pricing:${SettingsService.getScope()}:${user}`, JSON.stringify({ selection, wholesaleMode: selection.id === -2 }))
    const { result } = await proformaScreen({})
    await waitFor(() => {
      expect(result.current.pricing.wholesale).toBe(wholesale)
    })
    localStorage.clear()
  })

  it.each([
    { persist: true, profile: Gold, wholesale: true },
    { persist: false, profile: Default, wholesale: false },
  ])('clearing the cart with the pricing kept: $persist', async ({ persist, profile, wholesale }) => {
    setPriceProfile(Gold)
    const { result } = await proformaScreen({ persistProformaPriceProfile: persist })
    act(() => {
      result.current.draft.priceWholesale(true)
    })
    act(() => {
      result.current.draft.clearCart()
    })
    expect(result.current.cart.lines).toEqual([])
    expect(getPriceProfileSelection()).toEqual(profile)
    expect(result.current.pricing.wholesale).toBe(wholesale)
  })
})
