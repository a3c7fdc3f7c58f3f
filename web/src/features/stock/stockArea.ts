// The stock area's screens, fetched together the first time one is shown.
export { StoreStocksRoute } from './stocks/StoreStocksRoute.tsx'
export { StockBatchesRoute } from './batches/StockBatchesScreen.tsx'
export { MarginErrorsScreen } from './margins/MarginErrorsScreen.tsx'
export { StockCountScreen } from './counting/StockCountScreen.tsx'
export { InventorySetupScreen } from './setup/InventorySetupScreen.tsx'
export { IncentivesScreen } from './incentives/IncentivesScreen.tsx'
