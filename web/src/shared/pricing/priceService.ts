import { endpoint } from '../../platform/api/endpoint.ts'
import { Acknowledged } from '../../platform/api/acknowledged.ts'
import { ProductPrices, type PriceChange } from './priceRecords.ts'

const prices = (id: number, step: string) => `/products/${String(id)}${step}`

// A product's stored prices and the one change list that edits them. A price
// change moves no money or stock, so it is sent once without an attempt key.
export const PriceService = {
  getProductPrices: endpoint({ method: 'GET', path: (id: number) => prices(id, '/all-prices'), reply: ProductPrices, label: 'Get Product Prices' }),
  updateProductPrices: endpoint({ method: 'PATCH', safety: 'plain', path: (id: number) => prices(id, '/prices'), reply: Acknowledged, label: 'Update Product Prices' }),
}

export const sendPriceChanges = (id: number, outletId: number, prices: readonly PriceChange[]) => PriceService.updateProductPrices({ params: id, body: { outletId, prices } })
