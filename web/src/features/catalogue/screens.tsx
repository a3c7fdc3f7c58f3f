import { lazyArea, shownInside } from '../../platform/routing/lazyArea.ts'
import type { ScreenDeclaration } from '../../platform/routing/screenDeclaration.ts'
import { useCatalogueAccess } from './catalogueAccess.ts'
import { ProductsPath } from './productsPath.ts'

const catalogue = lazyArea(() => import('./catalogueArea.ts'))
const ProductsArea = catalogue((area) => area.ProductsArea)

export const catalogueScreens: readonly ScreenDeclaration[] = [
  {
    path: `${ProductsPath}/*`,
    screen: function ProductsRoute() {
      return <ProductsArea access={useCatalogueAccess()} />
    },
  },
]

// The catalogue's row menu, bulk bar and product pages as the stock list
// offers them: the stock list is a second entry to product administration.
export const catalogueForStocks = {
  RowActions: shownInside(catalogue((area) => area.StockRowActions)),
  BulkBar: shownInside(catalogue((area) => area.StockBulkBar)),
  ProductPages: shownInside(catalogue((area) => area.StockProductPages)),
}

// The catalogue's product forms as the purchase wizard offers them: a product
// missing from a delivery is created, or one out of date is corrected, without
// leaving the purchase.
export const catalogueForPurchases = {
  NewProduct: shownInside(catalogue((area) => area.PurchaseNewProduct)),
  EditProduct: shownInside(catalogue((area) => area.PurchaseEditProduct)),
}
