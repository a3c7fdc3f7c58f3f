import { lazyArea } from '../../platform/routing/lazyArea.ts'
import { screensAt as each, type ScreenDeclaration } from '../../platform/routing/screenDeclaration.ts'
import type { StockCatalogue } from './stocks/stockCatalogue.ts'

const stock = lazyArea(() => import('./stockArea.ts'))
const StoreStocksRoute = stock((area) => area.StoreStocksRoute)

// The stock area's screens; `catalogue` is what the catalogue lends the stock list.
export const stockScreens = ({ catalogue }: { catalogue: StockCatalogue }): readonly ScreenDeclaration[] => [
  {
    path: '/operations/stocks/stocks/*',
    screen: function StoreStocks() {
      return <StoreStocksRoute catalogue={catalogue} />
    },
  },
  ...each(['/operations/stocks/batches', '/operations/stocks/updatecost', '/operations/stocks/updateexpiry'], stock((area) => area.StockBatchesRoute)),
  { path: '/operations/stocks/marginerrors', screen: stock((area) => area.MarginErrorsScreen) },
  { path: '/operations/stocks/countstocks', screen: stock((area) => area.StockCountScreen) },
  { path: '/administrative/stocks/inventorysetup', screen: stock((area) => area.InventorySetupScreen) },
  { path: '/operations/stocks/incentives', screen: stock((area) => area.IncentivesScreen) },
]
