import { hasSellablePrice, type SalesProduct } from '../salesProduct.ts'
import { isComboLine, isService, lineFromProduct, lineName, stockKeyOf, type CartLine, type ComboItem, type RecalledDocument } from './cartLine.ts'
import { removeAllDiscounts, spreadTotalDiscount, withManualPrice, withPriceReset, type DiscountWeighing } from './cartDiscounts.ts'
import { resolveCartPrices } from './cartPricing.ts'
import type { PriceLevel } from '../priceLevels.ts'
import { checkAdd, checkSetQuantity, quantityInCart, type CartRules } from './quantityLimits.ts'
import { isolatedText } from '../../../kit/isolatedText.ts'

// The cart's changes as pure steps: each takes the lines and gives the new
// lines, or a refusal that leaves them as they were.

export interface CartCustomer {
  id: number | string
  name: string
  displayName?: string
  code?: string
  mobileNo?: string
  email?: string
  roomId?: number | string | null
  balance?: number
  creditLimit?: number
  creditLeft?: number
  hasCredit?: boolean
  hasUnlimitedCredit?: boolean
  isHotelGuest?: boolean
  isTaxExempt?: boolean
  loyaltyBalance?: number
}

export interface CartState {
  lines: CartLine[]
  recalled: RecalledDocument | null
  customer: CartCustomer | null
  // Product ids picked in the catalogue for a combo or a batch add.
  selection: string[]
  // What the device kept has been loaded.
  hydrated: boolean
}

export const EmptyCart: CartState = { lines: [], recalled: null, customer: null, selection: [], hydrated: false }

export type CartStep = { ok: true; lines: CartLine[]; message?: string } | { ok: false; message: string }

export const invalidPriceText = (name: string): string => `${isolatedText(name)} cannot be added: its price is not valid. Check the product's price.`

export function addProduct(lines: readonly CartLine[], product: SalesProduct, n: number, rules: CartRules): CartStep {
  if (!hasSellablePrice(product)) return { ok: false, message: invalidPriceText(lineName(product)) }
  const inCart = quantityInCart(lines, product.id)
  const check = checkAdd(product, inCart, n, lines, rules)
  if (!check.ok) return check
  const name = lineName(product)
  if (inCart > 0) {
    const quantity = inCart + n
    return {
      ok: true,
      lines: lines.map((line) => (!isComboLine(line) && (line.productKey ?? line.id) === product.id ? { ...line, quantity, recalledPrice: null } : line)),
      message: `${isolatedText(name)} quantity increased to ${String(quantity)}`,
    }
  }
  return { ok: true, lines: [...lines, lineFromProduct(product, n)], message: `${isolatedText(name)} added to cart` }
}

export function setQuantity(lines: readonly CartLine[], lineId: string, quantity: number, rules: CartRules, resetPrice = false): CartStep {
  const line = lines.find((candidate) => candidate.id === lineId)
  if (!line) return { ok: true, lines: [...lines] }
  if (!(quantity > 0)) return { ok: true, lines: lines.filter((candidate) => candidate.id !== lineId) }
  const check = checkSetQuantity(line, quantity, lines, rules)
  if (!check.ok) return check
  return { ok: true, lines: lines.map((candidate) => (candidate.id === lineId ? { ...(resetPrice ? withPriceReset(candidate) : candidate), quantity } : candidate)) }
}

export const removeLine = (lines: readonly CartLine[], lineId: string): CartLine[] => lines.filter((line) => line.id !== lineId)

export const setLineDiscount = (lines: readonly CartLine[], lineId: string, amount: number): CartLine[] =>
  lines.map((line) => (line.id === lineId ? { ...line, discountAmount: Math.max(0, amount) } : line))

export const adjustPrice = (lines: readonly CartLine[], lineId: string, price: number): CartLine[] =>
  lines.map((line) => (line.id === lineId ? withManualPrice(line, price) : line))

export function applyTotalDiscount(lines: readonly CartLine[], amount: number, levels: readonly PriceLevel[], weighing: DiscountWeighing = 'cart'): CartLine[] {
  const priced = resolveCartPrices(lines, levels)
  const shares = spreadTotalDiscount(priced, amount, weighing)
  return lines.map((line, index) => ({ ...line, discountAmount: shares[index].discountAmount }))
}

export { removeAllDiscounts }

export interface ComboRequest {
  description: string
  comboQuantity: number
  comboPrice: number
  items: readonly { product: SalesProduct; quantity: number }[]
}

export type ComboStart = { ok: true; products: SalesProduct[] } | { ok: false; message: string }

// "Create Combo" on a multi-selection.
export function startCombo(selected: readonly SalesProduct[]): ComboStart {
  if (selected.some(isService)) return { ok: false, message: 'Services cannot be added to a combo. Select products only.' }
  if (selected.length < 2) return { ok: false, message: 'Select at least 2 products to create a combo.' }
  return { ok: true, products: [...selected] }
}

export function comboLine(request: ComboRequest, now: number = Date.now()): CartLine {
  const comboItems: ComboItem[] = request.items.map(({ product, quantity }) => ({
    productId: stockKeyOf(product),
    quantity,
    name: lineName(product),
    price: product.sellingPrice || product.price,
    type: product.type,
    currentStock: product.currentStock,
    totalStock: product.totalStock,
  }))
  return {
    id: `combo-${String(now)}`,
    type: 'Combo',
    isCombo: true,
    description: request.description,
    name: request.description,
    quantity: request.comboQuantity,
    price: request.comboPrice,
    sellingPrice: request.comboPrice,
    effectivePrice: request.comboPrice,
    costPrice: request.items.reduce((sum, { product, quantity }) => sum + product.costPrice * quantity, 0),
    taxable: request.items.some(({ product }) => product.taxable),
    comboItems,
    discountAmount: 0,
    existingId: 0,
  }
}

export const comboAddedText = (description: string): string => `Combo "${isolatedText(description)}" added to cart`
