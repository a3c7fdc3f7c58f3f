import { screensAt as each, type ScreenDeclaration } from '../../platform/routing/screenDeclaration.ts'
import { PlaceholderPage as Later } from '../../shared/menu/PlaceholderPage.tsx'

// The stock area's screens; each shows the placeholder until it is built.
export const stockScreens: readonly ScreenDeclaration[] = [
  ...each(
    [
      '/operations/stocks/storetransfer/*',
      '/operations/stocks/outlettransfer/*',
      '/operations/sales/receivestocks',
      '/operations/stocks/stocks/*',
      '/operations/stocks/batches',
      '/operations/stocks/updatecost',
      '/operations/stocks/updateexpiry',
      '/operations/stocks/marginerrors',
      '/operations/stocks/countstocks',
      '/operations/stocks/inventoryoperations',
      '/administrative/stocks/inventorysetup',
      '/operations/stocks/incentives',
    ],
    Later,
  ),
]
