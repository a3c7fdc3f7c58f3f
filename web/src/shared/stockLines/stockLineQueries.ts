import { queryOptions } from '@tanstack/react-query'
import { productKeys } from '../products/keys.ts'
import { purchaseProductKeys } from './keys.ts'
import { LinePriceService } from './linePrices.ts'
import { StockLineService } from './purchaseProducts.ts'

// The query options of what a stock line looks up of its product.
export const StockLineQueries = {
  // The products a purchase line may hold, read once per session.
  purchaseProducts: () => queryOptions({ ...StockLineService.getPurchaseProducts.query(purchaseProductKeys()), staleTime: Infinity }),
  priceLevels: (productId: number) => queryOptions({ ...LinePriceService.getProductPrices.query(productKeys.linePrices(productId), { params: productId }), retry: false }),
  supplyHistory: (productId: number) =>
    queryOptions({ ...StockLineService.getProductSupplyHistory.query(productKeys.supplyHistory(productId), { params: productId }), retry: false }),
}
