import { PriceChangeType, type PriceChange, type ProductPrices } from './priceRecords.ts'
import { typedNumber } from './typedNumber.ts'
import { markedUpPrice } from '../money/index.ts'

const round4 = (value: number): number => Math.round(value * 10_000) / 10_000
const differs = (left: number, right: number): boolean => Math.abs(left - right) >= 0.005

// The selling price a cost and markup give, with two decimals.
export const pricedAt = (cost: number, markup: number): string => markedUpPrice(cost, markup).toFixed(2)

// A typed cost reprices only when it is above 0; a typed markup always does.
export function afterCost(cost: string, markup: string, price: string): string {
  const value = typedNumber(cost)
  const rate = typedNumber(markup)
  return value > 0 && Number.isFinite(rate) ? pricedAt(value, rate) : price
}

export function afterMarkup(cost: string, markup: string, price: string): string {
  const rate = typedNumber(markup)
  if (!Number.isFinite(rate)) return price
  const value = typedNumber(cost)
  return pricedAt(Number.isFinite(value) ? value : 0, rate)
}

export interface WholesaleEdit {
  quantity: string
  unit: string
  pack: string
}

export const unitPriceOf = (pack: number, quantity: number): number => (quantity > 0 ? round4(pack / quantity) : pack)

// A new pack quantity or unit price sets the pack price; a new pack price sets
// the unit price when there is a quantity.
export function editWholesale(row: WholesaleEdit, field: keyof WholesaleEdit, typed: string): WholesaleEdit {
  const next = { ...row, [field]: typed }
  const quantity = typedNumber(next.quantity)
  if (field === 'pack') {
    const pack = typedNumber(typed)
    return quantity > 0 && Number.isFinite(pack) ? { ...next, unit: String(round4(pack / quantity)) } : next
  }
  const unit = typedNumber(next.unit)
  return Number.isFinite(unit) && Number.isFinite(quantity) ? { ...next, pack: String(round4(unit * quantity)) } : next
}

export interface PriceEdits {
  cost: string
  markup: string
  price: string
  levels: { price: string; quantity: string }[]
  wholesales: WholesaleEdit[]
  // The entered override of each profile.
  profiles: string[]
}

// The opener's figures that take the place of the stored ones.
export interface OpeningPrices {
  cost?: number
  price?: number
}

// What the product stands at after a save, handed back to the opener.
export interface SavedPrices {
  cost: number
  markup: number
  price: number
}

export const editsOf = (stored: ProductPrices, opening: OpeningPrices = {}): PriceEdits => ({
  cost: String(opening.cost ?? stored.costPrice),
  markup: String(stored.markup),
  price: (opening.price ?? stored.price).toFixed(2),
  levels: stored.priceLevels.map((level) => ({ price: String(level.price), quantity: String(level.quantity) })),
  wholesales: stored.wholesales.map((row) => ({ quantity: String(row.quantity), pack: String(row.price), unit: String(unitPriceOf(row.price, row.quantity)) })),
  profiles: stored.profiles.map((profile) => profile.price.toFixed(2)),
})

const readOr = (typed: string, fallback: number): number => {
  const value = typedNumber(typed)
  return Number.isFinite(value) ? value : fallback
}

// The change list of a save, in the service's order: cost, selling price,
// levels, wholesale rows, profiles. Unreadable entries are left unchanged.
export function priceChanges(stored: ProductPrices, edits: PriceEdits, may: { prices: boolean; cost: boolean }): PriceChange[] {
  const changes: PriceChange[] = []
  const cost = readOr(edits.cost, stored.costPrice)
  if (may.cost && differs(cost, stored.costPrice)) changes.push({ type: PriceChangeType.Cost, priceId: stored.productId, label: 'Cost Price', oldPrice: stored.costPrice, newPrice: cost })
  if (!may.prices) return changes
  const price = readOr(edits.price, stored.price)
  const markup = readOr(edits.markup, stored.markup)
  if (differs(price, stored.price) || differs(markup, stored.markup)) changes.push({ type: PriceChangeType.Retail, priceId: stored.productId, label: 'Selling Price', oldPrice: stored.price, newPrice: price, markup })
  stored.priceLevels.forEach((level, index) => {
    const edit = edits.levels[index]
    const newPrice = readOr(edit.price, level.price)
    const quantity = readOr(edit.quantity, level.quantity)
    if (differs(newPrice, level.price) || quantity !== level.quantity) changes.push({ type: PriceChangeType.PriceLevel, priceId: level.priceId, label: level.description, oldPrice: level.price, newPrice, quantity })
  })
  stored.wholesales.forEach((row, index) => {
    const edit = edits.wholesales[index]
    const newPrice = readOr(edit.pack, row.price)
    const quantity = readOr(edit.quantity, row.quantity)
    if (differs(newPrice, row.price) || quantity !== row.quantity) changes.push({ type: PriceChangeType.Wholesale, priceId: row.wholeSaleId, label: row.description, oldPrice: row.price, newPrice, quantity })
  })
  stored.profiles.forEach((profile, index) => {
    const newPrice = readOr(edits.profiles[index], profile.price)
    if (!differs(newPrice, profile.price)) return
    changes.push({
      type: PriceChangeType.Profile,
      priceId: profile.isExplicit ? profile.recordId : 0,
      label: profile.description,
      oldPrice: profile.price,
      newPrice,
      ...(profile.isExplicit ? {} : { profileId: profile.profileId }),
    })
  })
  return changes
}

export interface PriceSave {
  body: { outletId: number; prices: PriceChange[] }
  saved: SavedPrices
}

// One PATCH for the opener's outlet, and what the product then stands at;
// null when nothing changed, so no request is sent.
export function priceSave(stored: ProductPrices, edits: PriceEdits, may: { prices: boolean; cost: boolean }, outletId: number): PriceSave | null {
  const prices = priceChanges(stored, edits, may)
  if (prices.length === 0) return null
  return {
    body: { outletId, prices },
    saved: {
      cost: may.cost ? readOr(edits.cost, stored.costPrice) : stored.costPrice,
      markup: may.prices ? readOr(edits.markup, stored.markup) : stored.markup,
      price: may.prices ? readOr(edits.price, stored.price) : stored.price,
    },
  }
}
