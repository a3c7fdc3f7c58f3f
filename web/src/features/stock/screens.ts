import { lazyArea } from '../../platform/routing/lazyArea.ts'
import { screensAt as each, type ScreenDeclaration } from '../../platform/routing/screenDeclaration.ts'

const stock = lazyArea(() => import('./stockArea.ts'))

// The stock area's screens.
export const stockScreens: readonly ScreenDeclaration[] = [
  { path: '/operations/stocks/stocks/*', screen: stock((area) => area.StoreStocksRoute) },
  ...each(['/operations/stocks/batches', '/operations/stocks/updatecost', '/operations/stocks/updateexpiry'], stock((area) => area.StockBatchesScreen)),
  { path: '/operations/stocks/marginerrors', screen: stock((area) => area.MarginErrorsScreen) },
  { path: '/operations/stocks/countstocks', screen: stock((area) => area.StockCountScreen) },
  { path: '/administrative/stocks/inventorysetup', screen: stock((area) => area.InventorySetupScreen) },
  { path: '/operations/stocks/incentives', screen: stock((area) => area.IncentivesScreen) },
]
