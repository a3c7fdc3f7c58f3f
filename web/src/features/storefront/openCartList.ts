import type { OpenCart } from './orderDeskService.ts'

const MinuteMs = 60_000

// "{m}m" under an hour, "{h}h {m}m" under a day, else "{d}d {h}h".
export function idleText(minutes: number | null): string {
  if (minutes === null) return '—'
  const whole = Math.max(0, Math.floor(minutes))
  if (whole < 60) return `${String(whole)}m`
  if (whole < 1440) return `${String(Math.floor(whole / 60))}h ${String(whole % 60)}m`
  return `${String(Math.floor(whole / 1440))}d ${String(Math.floor((whole % 1440) / 60))}h`
}

export const idleMinutes = (cart: OpenCart, now = Date.now()): number | null => {
  const at = cart.updatedAt === '' ? Number.NaN : Date.parse(cart.updatedAt)
  return Number.isNaN(at) ? null : (now - at) / MinuteMs
}

export function matchesCart(cart: OpenCart, search: string): boolean {
  const needle = search.trim().toLowerCase()
  if (needle === '') return true
  const texts = [cart.customerName, cart.customerPhone, cart.customerEmail, cart.outlet, ...cart.items.flatMap((item) => [item.name, item.code])]
  return texts.some((value) => value.toLowerCase().includes(needle))
}

export type CartColumn = 'idle' | 'customer' | 'outlet' | 'items' | 'value'
export interface CartSort {
  column: CartColumn
  ascending: boolean
}

// Most recent activity first: the least idle on top.
export const DefaultCartSort: CartSort = { column: 'idle', ascending: true }

// The sorted column reverses; another sorts names ascending, the rest descending.
export const nextSort = (current: CartSort, column: CartColumn): CartSort =>
  current.column === column ? { column, ascending: !current.ascending } : { column, ascending: column === 'customer' || column === 'outlet' }

const lastActivity = (cart: OpenCart): number => {
  const at = Date.parse(cart.updatedAt)
  return Number.isNaN(at) ? Number.NEGATIVE_INFINITY : at
}

const Keys: Readonly<Record<CartColumn, (cart: OpenCart) => string | number>> = {
  // Idle time grows as the last activity gets older.
  idle: (cart) => -lastActivity(cart),
  customer: (cart) => cart.customerName.toLowerCase(),
  outlet: (cart) => cart.outlet.toLowerCase(),
  items: (cart) => cart.items.length,
  value: (cart) => cart.merchandiseSubtotal,
}

export function sortedCarts(carts: readonly OpenCart[], sort: CartSort): OpenCart[] {
  const key = Keys[sort.column]
  const direction = sort.ascending ? 1 : -1
  return [...carts].sort((a, b) => {
    const left = key(a)
    const right = key(b)
    return (left < right ? -1 : left > right ? 1 : 0) * direction
  })
}

export interface CartStats {
  count: number
  value: number
  signedIn: number
  guests: number
}

export const cartStats = (carts: readonly OpenCart[]): CartStats => ({
  count: carts.length,
  value: carts.reduce((sum, cart) => sum + cart.merchandiseSubtotal, 0),
  signedIn: carts.filter((cart) => !cart.isGuest).length,
  guests: carts.filter((cart) => cart.isGuest).length,
})
