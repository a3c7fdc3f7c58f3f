import type { OpeningPrices, SavedPrices } from '../pricing/priceEdits.ts'
import { formFigures, type LineForm } from './lineForm.ts'
import type { LineProduct } from './purchaseLine.ts'

// The price editor opened from a line starts at the line's typed cost and
// price; an empty or unreadable figure leaves the stored one in place.
export function openingOf(form: LineForm): OpeningPrices {
  const { unitCost, sellingPrice } = formFigures(form)
  return { ...(unitCost > 0 ? { cost: unitCost } : {}), ...(sellingPrice > 0 ? { price: sellingPrice } : {}) }
}

// Saved prices become the line's selling price and markup and the product's
// record, so saving the line does not send the same price again. The line's
// own unit cost is what is being bought at and stays as typed.
export function withSavedPrices(form: LineForm, product: LineProduct, saved: SavedPrices): { form: LineForm; product: LineProduct } {
  return {
    form: { ...form, sellingPrice: saved.price.toFixed(2), markup: String(saved.markup) },
    product: { ...product, costPrice: saved.cost, markup: saved.markup, price: saved.price },
  }
}
