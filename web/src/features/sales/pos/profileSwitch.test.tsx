import { act, renderHook, waitFor } from '@testing-library/react'
import { describe, expect, it } from 'vitest'
import { product } from '../cart/cartFixture.ts'
import { useCart, type UseCartOptions } from '../cart/useCart.ts'
import type { SalesProduct } from '../salesProduct.ts'
import { getPriceProfileSelection, setPriceProfile } from '../selections.ts'
import { pricedScreen, profileSwitchPlan } from './screenPricing.ts'
import { TerminalScreens } from './terminalModes.ts'
import { tillTestScope } from './tillTestScope.ts'
import { useProfileSwitch } from './useProfileSwitch.ts'

const Wholesale = { id: -2, description: 'Wholesale' }
const Retail = { id: 0, description: 'Retail' }
const Gold = { id: 7, description: 'Gold customers' }

describe('a price profile chosen at the till', () => {
  it.each([
    { what: 'retail to another profile reprices', wholesaleNow: false, chosen: Gold, lines: true, wholesale: false, stored: Gold, clears: false, text: 'Pricing set to: Gold customers' },
    { what: 'retail to wholesale empties the cart', wholesaleNow: false, chosen: Wholesale, lines: true, wholesale: true, stored: null, clears: true, text: 'Pricing set to: Wholesale' },
    { what: 'wholesale back to retail empties the cart', wholesaleNow: true, chosen: Retail, lines: true, wholesale: false, stored: Retail, clears: true, text: 'Pricing set to: Retail' },
    { what: 'an empty cart has nothing to empty', wholesaleNow: false, chosen: Wholesale, lines: false, wholesale: true, stored: null, clears: false, text: 'Pricing set to: Wholesale' },
    { what: 'a profile without a name', wholesaleNow: false, chosen: { id: 9, description: '' }, lines: true, wholesale: false, stored: { id: 9, description: '' }, clears: false, text: 'Pricing set to: Default Price Profile' },
  ])('$what', ({ wholesaleNow, chosen, lines, wholesale, stored, clears, text }) => {
    expect(profileSwitchPlan(wholesaleNow, chosen, lines)).toEqual({ wholesalePricing: wholesale, storedProfile: stored, clearsCart: clears, message: text })
  })

  it.each([
    { screen: 'proforma', wholesale: true, mode: true, levels: false },
    { screen: 'proforma', wholesale: false, mode: false, levels: true },
    // Only the pro-forma screen has the switch; the others keep their own pricing.
    { screen: 'sales', wholesale: true, mode: false, levels: true },
    { screen: 'wholesale', wholesale: false, mode: true, levels: false },
  ] as const)('the $screen screen with wholesale pricing $wholesale prices wholesale: $mode', ({ screen, wholesale, mode, levels }) => {
    const priced = pricedScreen(TerminalScreens[screen], wholesale)
    expect({ wholesaleMode: priced.wholesaleMode, allowPriceLevels: priced.allowPriceLevels }).toEqual({ wholesaleMode: mode, allowPriceLevels: levels })
  })
})

const options: UseCartOptions = {
  rules: { checkStock: false, allowNegative: false, limitNegativeToTotalStock: false, showStock: true },
  tax: { rate: 0, mode: 0 },
  notify: () => undefined,
}
const rice = product({ id: 'p1', name: 'Rice', price: 250 })
let key = 0

tillTestScope()

interface Shown {
  products: readonly SalesProduct[]
  isLoading: boolean
  contextKey: string
  wholesale: boolean
}

async function till(wholesaleTurns: boolean[] = [], wholesale = false) {
  const cartKey = `proforma_cart_items_${String((key += 1))}`
  const view = renderHook(
    ({ wholesale, ...catalogue }: Shown) => {
      const cart = useCart(cartKey, options)
      return { cart, profiles: useProfileSwitch(cart, catalogue, wholesale, (on) => wholesaleTurns.push(on)) }
    },
    { initialProps: { products: [rice], isLoading: false, contextKey: wholesale ? 'wholesale' : 'retail', wholesale } },
  )
  await waitFor(() => {
    expect(view.result.current.cart.hydrated).toBe(true)
  })
  act(() => {
    view.result.current.cart.add(rice, 2)
  })
  return view
}

describe('the profile switch at the till', () => {
  it('stores the profile and reprices the lines once the catalogue of that profile has loaded', async () => {
    const { result, rerender } = await till()
    act(() => {
      result.current.profiles.apply(Gold)
    })
    expect(getPriceProfileSelection()).toEqual(Gold)
    // The old catalogue, then the new one loading, then loaded.
    rerender({ products: [rice], isLoading: false, contextKey: 'retail', wholesale: false })
    rerender({ products: [], isLoading: true, contextKey: 'gold', wholesale: false })
    expect(result.current.cart.lines[0].price).toBe(250)
    rerender({ products: [{ ...rice, price: 220, sellingPrice: 220 }], isLoading: false, contextKey: 'gold', wholesale: false })
    expect(result.current.cart.lines.map((line) => [line.price, line.quantity])).toEqual([[220, 2]])
  })

  it('empties the cart when it switches to wholesale, keeping the sales profile', async () => {
    const turns: boolean[] = []
    const { result } = await till(turns)
    act(() => {
      result.current.profiles.apply(Wholesale)
    })
    expect(result.current.cart.lines).toEqual([])
    expect(turns).toEqual([true])
    expect(getPriceProfileSelection()).toEqual({ id: -1, description: 'Use outlet default' })
  })

  it('shows "Wholesale" as the current choice while the screen prices wholesale', async () => {
    const { result, rerender } = await till()
    rerender({ products: [rice], isLoading: false, contextKey: 'retail', wholesale: true })
    expect(result.current.profiles.current).toEqual(Wholesale)
  })

  it('prices a retail document recalled while the screen priced wholesale from the retail catalogue once it has loaded', async () => {
    setPriceProfile(Retail)
    const turns: boolean[] = []
    const { result, rerender } = await till(turns, true)
    // Recalled under Retail from the wholesale catalogue at hand: 123 as its price, its own 250 in effect.
    act(() => {
      result.current.cart.replaceLines([{ ...result.current.cart.lines[0], price: 123, sellingPrice: 123, recalledPrice: 250, recalledProfileId: 0 }])
      result.current.profiles.documentPricing(false)
    })
    expect(turns).toEqual([false])
    rerender({ products: [], isLoading: true, contextKey: 'retail', wholesale: false })
    rerender({ products: [rice], isLoading: false, contextKey: 'retail', wholesale: false })
    expect(result.current.cart.lines.map((line) => [line.price, line.recalledPrice])).toEqual([[250, 250]])
  })
})

describe('a catalogue reload under the same profile', () => {
  it.each([
    { what: 'the menu’s Refresh (same catalogue context)', contextKey: 'retail' },
    { what: 'a reload under another context of the same profile', contextKey: 'retail-departments' },
  ])('$what looks at the lines recalled under it', async ({ contextKey }) => {
    setPriceProfile(Retail)
    const bread = product({ id: 'p2', name: 'Bread', price: 100 })
    const crate = product({ id: 'p3', name: 'Crate', price: 900 })
    const { result, rerender } = await till()
    act(() => {
      const [rice2] = result.current.cart.lines
      result.current.cart.replaceLines([
        { ...rice2, recalledPrice: 250, recalledProfileId: 0 },
        { ...rice2, id: 'p2', productKey: 'p2', name: 'Bread', price: 100, sellingPrice: 100, recalledPrice: 90, recalledProfileId: 0 },
        { ...rice2, id: 'p3', productKey: 'p3', name: 'Crate', price: 900, sellingPrice: 900, wholesaleId: 4, recalledPrice: 800, recalledProfileId: 0 },
      ])
    })
    const reloaded = [{ ...rice, price: 300, sellingPrice: 300 }, bread, { ...crate, price: 950, sellingPrice: 950 }]
    rerender({ products: reloaded, isLoading: false, contextKey, wholesale: false })
    const shown = () => result.current.cart.lines.map((line) => [line.id, line.price, line.sellingPrice, line.recalledPrice])
    expect(shown()).toEqual([
      ['p1', 300, 300, 250],
      ['p2', 100, 100, 90],
      ['p3', 900, 900, 800],
    ])
    expect(result.current.cart.pricedLines[0].effectivePrice).toBe(250)
    // Drawn again with the same catalogue, nothing is looked at twice.
    act(() => {
      result.current.cart.adjustPrice('p1', 280)
    })
    rerender({ products: reloaded, isLoading: false, contextKey, wholesale: false })
    expect(result.current.cart.lines[0].price).toBe(280)
  })
})
