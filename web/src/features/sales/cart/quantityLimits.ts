import { isComboLine, isService, lineName, productKeyOf, stockKeyOf, type CartLine, type ComboItem } from './cartLine.ts'

// How many of a product the cart may hold, and the refusals when it would hold more.

export const UnlimitedQuantity = 999

export interface CartRules {
  // The screen checks stock (the pro-forma screen does not).
  checkStock: boolean
  allowNegative: boolean
  limitNegativeToTotalStock: boolean
  // Stock figures may be shown (the outlet does not hide them, or the user may see them).
  showStock: boolean
}

export interface Stocked {
  type?: unknown
  currentStock?: number
  totalStock?: number
  totalQuantity?: number
  name?: string
  description?: string
}

// The rules of a screen from the outlet's settings; `mayViewStock` is role 12.
export function cartRulesFrom(config: Record<string, unknown>, checkStock: boolean, mayViewStock: boolean): CartRules {
  return {
    checkStock,
    allowNegative: config.allowNegative === true,
    limitNegativeToTotalStock: config.limitNegativeToTotalStock === true,
    showStock: config.hideSalesQuantity !== true || mayViewStock,
  }
}

export type LimitCheck = { ok: true } | { ok: false; message: string }
const Ok: LimitCheck = { ok: true }
const refuse = (message: string): LimitCheck => ({ ok: false, message })

const totalOf = (item: Stocked): number => item.totalStock ?? item.totalQuantity ?? 0

export function maxQuantity(item: Stocked, rules: CartRules): number {
  if (isService(item) || !rules.checkStock) return UnlimitedQuantity
  if (rules.allowNegative) return rules.limitNegativeToTotalStock ? totalOf(item) : UnlimitedQuantity
  return item.currentStock ?? 0
}

const componentMatches = (component: ComboItem, key: string): boolean => String(component.productId) === key

// Units of a product held inside combos (component quantity × combo quantity),
// leaving out one combo line when asked.
export function comboBoundQuantity(lines: readonly CartLine[], key: string, exceptLineId?: string): number {
  let bound = 0
  for (const line of lines) {
    if (!isComboLine(line) || line.id === exceptLineId) continue
    for (const component of line.comboItems ?? []) if (componentMatches(component, key)) bound += component.quantity * line.quantity
  }
  return bound
}

const ownQuantity = (lines: readonly CartLine[], key: string): number =>
  lines.reduce((sum, line) => (!isComboLine(line) && stockKeyOf(line) === key ? sum + line.quantity : sum), 0)

// Adding n of a product to a cart that already holds `inCart` of it.
export function checkAdd(product: Stocked & { itemId?: number | string | null; id?: number | string }, inCart: number, n: number, lines: readonly CartLine[], rules: CartRules): LimitCheck {
  const max = maxQuantity(product, rules)
  const bound = comboBoundQuantity(lines, stockKeyOf(product))
  if (inCart + n + bound <= max) return Ok
  const name = lineName(product)
  const head = `Cannot add more ${name}.`
  if (isService(product) || !rules.checkStock) return refuse(`${head} Maximum quantity (${String(max)}) reached.`)
  if (!rules.showStock) return refuse(`${head} There is not enough stock to complete this quantity.`)
  if (rules.allowNegative && rules.limitNegativeToTotalStock) {
    return refuse(
      bound > 0 ? `${head} ${String(bound)} already used in combo(s). Total stock: ${String(max)}.` : `${head} Total stock across all stores: ${String(max)}.`,
    )
  }
  if (rules.allowNegative) return refuse(`${head} Maximum quantity (${String(max)}) reached.`)
  return refuse(
    bound > 0
      ? `${head} ${String(bound)} already used in combo(s). Only ${String(max - bound)} available.`
      : `${head} Only ${String(max)} available in current store.`,
  )
}

function checkComboQuantity(combo: CartLine, quantity: number, lines: readonly CartLine[], rules: CartRules): LimitCheck {
  for (const component of combo.comboItems ?? []) {
    const key = String(component.productId)
    const limit = maxQuantity(component, rules)
    const used = ownQuantity(lines, key) + comboBoundQuantity(lines, key, combo.id)
    const need = component.quantity * quantity
    const left = limit - used
    if (need <= left) continue
    return refuse(
      rules.showStock
        ? `Cannot increase combo quantity. Component "${component.name}" requires ${String(need)} but only ${String(left)} available (${String(limit)} in stock, ${String(used)} used elsewhere).`
        : `Cannot increase combo quantity. There is not enough stock for "${component.name}".`,
    )
  }
  return Ok
}

// Setting a line's quantity to q (q > 0; 0 or less removes the line).
export function checkSetQuantity(line: CartLine, quantity: number, lines: readonly CartLine[], rules: CartRules): LimitCheck {
  if (isComboLine(line)) return checkComboQuantity(line, quantity, lines, rules)
  const max = maxQuantity(line, rules)
  const bound = comboBoundQuantity(lines, stockKeyOf(line))
  if (quantity + bound <= max) return Ok
  const name = lineName(line)
  const service = isService(line)
  if (!rules.showStock && !service) return refuse(`Cannot update ${name}. There is not enough stock to complete this quantity.`)
  if (service) return refuse(`Cannot update ${name}. Maximum quantity (${String(max)}) reached.`)
  if (bound > 0) return refuse(`Cannot set quantity to ${String(quantity)}. ${String(bound)} already used in combo(s). Only ${String(max - bound)} available.`)
  return refuse(`Cannot update ${name}. Only ${String(max)} available in stock.`)
}

// How many more of a product may still go into the cart (for the combo builder).
export function remainingQuantity(product: Stocked & { itemId?: number | string | null; id?: number | string }, lines: readonly CartLine[], rules: CartRules): number {
  const key = stockKeyOf(product)
  return Math.max(0, maxQuantity(product, rules) - ownQuantity(lines, key) - comboBoundQuantity(lines, key))
}

export const quantityInCart = (lines: readonly CartLine[], productId: string): number =>
  lines.find((line) => !isComboLine(line) && productKeyOf(line) === productId)?.quantity ?? 0

// Every product's quantity in the cart, as quantityInCart reads it, in one
// pass: a grid of tiles then looks each up instead of searching the lines.
export function quantitiesInCart(lines: readonly CartLine[]): ReadonlyMap<string, number> {
  const quantities = new Map<string, number>()
  for (const line of lines) {
    const key = productKeyOf(line)
    if (!isComboLine(line) && !quantities.has(key)) quantities.set(key, line.quantity)
  }
  return quantities
}
