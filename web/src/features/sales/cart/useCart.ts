import { useEffect, useMemo, useSyncExternalStore } from 'react'
import type { CartTotals } from '../../../shared/money/index.ts'
import { showToast } from '../../../kit/toastStore.ts'
import type { ToastType } from '../../../kit/Toast.tsx'
import type { PriceLevel } from '../priceLevels.ts'
import type { SalesProduct } from '../salesProduct.ts'
import type { CartLine, RecalledDocument } from './cartLine.ts'
import type { DiscountWeighing } from './cartDiscounts.ts'
import { cartItemCount, cartTotals, resolveCartPrices, type TaxSettings } from './cartPricing.ts'
import {
  addProduct,
  adjustPrice,
  applyTotalDiscount,
  comboAddedText,
  comboLine,
  removeAllDiscounts,
  removeLine,
  setLineDiscount,
  setQuantity,
  type CartCustomer,
  type CartState,
  type CartStep,
  type ComboRequest,
} from './cartState.ts'
import { cartStoreFor, type CartStore } from './cartStore.ts'
import type { CartPricing } from './cartStorage.ts'
import { withRecalled, type RecalledCart } from './recall.ts'
import { dropRecalledPrices, repriceLines, type CatalogueReload } from './repricing.ts'
import { quantityInCart, type CartRules } from './quantityLimits.ts'

export interface UseCartOptions {
  rules: CartRules
  // The quantity price levels in effect ([] where the screen allows none).
  levels?: readonly PriceLevel[]
  tax: TaxSettings
  draft?: { scope: string } | null
  // Where refusals and confirmations go; the page's toasts by default.
  notify?: (message: string, type: ToastType) => void
}

export type CartOutcome = { ok: true; message?: string } | { ok: false; message: string }

export interface CartApi {
  cartKey: string
  hydrated: boolean
  lines: CartLine[]
  // The lines with their effective prices and bulk savings.
  pricedLines: CartLine[]
  recalled: RecalledDocument | null
  customer: CartCustomer | null
  selection: string[]
  totals: CartTotals
  itemCount: number
  pricing: CartPricing | null
  add: (product: SalesProduct, n?: number, options?: { announce?: boolean }) => CartOutcome
  setQuantity: (lineId: string, quantity: number, options?: { resetPrice?: boolean }) => CartOutcome
  // The price-level dialog's "Use quantity": adds the product with that quantity,
  // or sets its line to it with a manual price reset.
  setProductQuantity: (product: SalesProduct, quantity: number) => CartOutcome
  remove: (lineId: string) => void
  clear: () => void
  setLineDiscount: (lineId: string, amount: number) => void
  applyTotalDiscount: (amount: number, weighing?: DiscountWeighing) => void
  clearDiscounts: () => void
  adjustPrice: (lineId: string, price: number) => void
  addCombo: (request: ComboRequest) => CartOutcome
  replaceLines: (lines: CartLine[]) => void
  recall: (result: RecalledCart) => void
  clearRecalled: () => void
  reprice: (reload: CatalogueReload) => void
  dropRecalledPrices: () => void
  setCustomer: (customer: CartCustomer | null) => void
  setSelection: (ids: string[]) => void
  setPricing: (pricing: CartPricing | null) => void
}

const None: readonly PriceLevel[] = []
export const EditModeClearedText = 'Edit mode cleared. This cart will be saved as a new invoice.'

function stepOn(store: CartStore, step: (state: CartState) => CartStep): CartStep {
  const result = step(store.getState())
  if (result.ok) store.update((state) => ({ ...state, lines: result.lines }))
  return result
}

// The cart of one selling screen: its lines, their prices and totals, and
// every change the panels make, refusals told through `notify`.
export function useCart(cartKey: string, { rules, levels = None, tax, draft = null, notify = showToast }: UseCartOptions): CartApi {
  const store = useMemo(() => cartStoreFor(cartKey, { draft }), [cartKey, draft])
  const state = useSyncExternalStore(store.subscribe, store.getState)

  useEffect(() => {
    void store.hydrate()
  }, [store])

  const pricedLines = useMemo(() => resolveCartPrices(state.lines, levels), [state.lines, levels])
  const totals = useMemo(() => cartTotals(pricedLines, tax, state.customer), [pricedLines, tax, state.customer])

  // One value while nothing it holds changed: the panels drawn from it are memoised.
  return useMemo(() => cartApi(store, { state, pricedLines, totals, rules, levels, notify }), [store, state, pricedLines, totals, rules, levels, notify])
}

interface CartView {
  state: CartState
  pricedLines: CartLine[]
  totals: CartTotals
  rules: CartRules
  levels: readonly PriceLevel[]
  notify: (message: string, type: ToastType) => void
}

function cartApi(store: CartStore, { state, pricedLines, totals, rules, levels, notify }: CartView): CartApi {
  const lines = (change: (lines: CartLine[]) => CartLine[]) => {
    store.update((current) => ({ ...current, lines: change(current.lines) }))
  }

  const told = (result: CartStep, announce: boolean): CartOutcome => {
    if (!result.ok) notify(result.message, 'warning')
    else if (announce && result.message) notify(result.message, 'success')
    return result.ok ? { ok: true, message: result.message } : result
  }

  return {
    cartKey: store.cartKey,
    hydrated: state.hydrated,
    lines: state.lines,
    pricedLines,
    recalled: state.recalled,
    customer: state.customer,
    selection: state.selection,
    totals,
    itemCount: cartItemCount(state.lines),
    pricing: store.pricing(),
    add: (product, n = 1, options = {}) => told(stepOn(store, (current) => addProduct(current.lines, product, n, rules)), options.announce === true),
    setQuantity: (lineId, quantity, options = {}) =>
      told(
        stepOn(store, (current) => setQuantity(current.lines, lineId, quantity, rules, options.resetPrice === true)),
        false,
      ),
    setProductQuantity: (product, quantity) => {
      const inCart = quantityInCart(store.getState().lines, product.id)
      if (inCart === 0) return told(stepOn(store, (current) => addProduct(current.lines, product, quantity, rules)), false)
      return told(stepOn(store, (current) => setQuantity(current.lines, product.id, quantity, rules, true)), false)
    },
    remove: (lineId) => { lines((current) => removeLine(current, lineId)) },
    clear: () => { store.update((current) => ({ ...current, lines: [], recalled: null, customer: null, selection: [] })) },
    setLineDiscount: (lineId, amount) => { lines((current) => setLineDiscount(current, lineId, amount)) },
    applyTotalDiscount: (amount, weighing = 'cart') => { lines((current) => applyTotalDiscount(current, amount, levels, weighing)) },
    clearDiscounts: () => { lines(removeAllDiscounts) },
    adjustPrice: (lineId, price) => { lines((current) => adjustPrice(current, lineId, price)) },
    addCombo: (request) => {
      lines((current) => [...current, comboLine(request)])
      store.update((current) => ({ ...current, selection: [] }))
      const message = comboAddedText(request.description)
      notify(message, 'success')
      return { ok: true, message }
    },
    replaceLines: (next) => { lines(() => next) },
    recall: (result) => {
      store.update((current) => withRecalled(current, result))
      notify(result.message, 'success')
    },
    clearRecalled: () => {
      store.update((current) => ({ ...current, recalled: null }))
      notify(EditModeClearedText, 'info')
    },
    reprice: (reload) => { lines((current) => repriceLines(current, reload)) },
    dropRecalledPrices: () => { lines(dropRecalledPrices) },
    setCustomer: (customer) => { store.update((current) => ({ ...current, customer })) },
    setSelection: (ids) => { store.update((current) => ({ ...current, selection: ids })) },
    setPricing: (next) => { store.setPricing(next) },
  }
}
