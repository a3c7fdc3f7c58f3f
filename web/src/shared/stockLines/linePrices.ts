import { z } from 'zod'
import { endpoint } from '../../platform/api/endpoint.ts'
import { describeError } from '../../platform/api/describeError.ts'
import { PriceChangeType } from '../pricing/priceRecords.ts'
import { sendPriceChanges } from '../pricing/priceService.ts'

// A line's view of a product's prices: its selling price and quantity levels,
// and the one price change a buyer may make from a purchase line.

const figure = z.union([z.number(), z.string()]).nullish().transform((value) => (value === null || value === undefined || value === '' ? 0 : Number(value)))
const Level = z.record(z.string(), z.unknown()).transform((row) => ({
  priceId: Number(row.priceId ?? row.PriceId ?? 0),
  description: typeof (row.description ?? row.Description) === 'string' ? String(row.description ?? row.Description) : '',
  quantity: Number(row.quantity ?? row.Quantity ?? 0),
  price: Number(row.price ?? row.Price ?? row.value ?? 0),
}))
const Prices = z.record(z.string(), z.unknown()).transform((row) => ({
  price: figure.parse(row.price ?? row.Price),
  costPrice: figure.parse(row.costPrice ?? row.CostPrice),
  priceLevels: z.array(Level).catch([]).parse(row.priceLevels ?? row.PriceLevels ?? []),
}))
export type LinePrices = z.output<typeof Prices>

export const PriceNotSavedText = 'Price could not be saved. Please try again.'

export const LinePriceService = {
  getProductPrices: endpoint({ method: 'GET', path: (productId: number) => `/products/${String(productId)}/all-prices`, reply: Prices, label: 'Get Product Prices' }),
}

// The selling price changes only when it differs by more than a tenth of a cent.
export const priceChanged = (typed: number, current: number): boolean => typed > 0 && Math.abs(typed - current) > 0.001

// Sends the new retail price for every outlet, then reads the price back; a
// read that fails after the save keeps the price that was sent.
export async function saveRetailPrice(productId: number, oldPrice: number, newPrice: number, markup: number): Promise<{ ok: true; price: number } | { ok: false; problem: string }> {
  try {
    await sendPriceChanges(productId, 0, [{ type: PriceChangeType.Retail, priceId: productId, label: 'Selling Price', oldPrice, newPrice, markup }])
  } catch (error) {
    return { ok: false, problem: describeError(error, PriceNotSavedText) }
  }
  const read = await LinePriceService.getProductPrices({ params: productId }).catch(() => null)
  return { ok: true, price: read !== null && read.price > 0 ? read.price : newPrice }
}
