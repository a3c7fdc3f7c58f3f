import { queryOptions } from '@tanstack/react-query'
import { businessKeys } from '../../platform/business/businessKeys.ts'
import { BusinessService } from '../../platform/business/businessService.ts'
import { InventoryOperationsService as Operations } from '../../shared/inventoryOperations/inventoryOperationsService.ts'
import { stockKeys } from '../../shared/stock/keys.ts'
import { batchOf } from './batches/batchCorrection.ts'
import { CatalogueLists, type CatalogueList } from './catalogueLists.ts'
import { adjustmentTypeKeys, incentiveKeys, locationGroupKeys, locationKeys, stockCatalogueKeys } from './queryKeys.ts'
import { assignedIds } from './setup/locationProducts.ts'
import { descriptionText } from './setup/setupRecords.ts'

// The set-up records listed on their own tabs.
export type SetupRecords = 'locations' | 'location-groups' | 'adjustment-types'
const SetupRecordLists = {
  locations: { key: locationKeys.lists(), list: () => Operations.listLocations() },
  'location-groups': { key: locationGroupKeys.lists(), list: () => Operations.listGroups() },
  'adjustment-types': { key: adjustmentTypeKeys.lists(), list: () => Operations.listAdjustmentTypes() },
} satisfies Record<SetupRecords, unknown>

// The query options of the stock area's own reads.
export const StockQueries = {
  setupRecords: (records: SetupRecords) => queryOptions({ queryKey: SetupRecordLists[records].key, queryFn: SetupRecordLists[records].list }),
  incentives: () => queryOptions({ queryKey: incentiveKeys.lists(), queryFn: () => Operations.incentives() }),
  marginIssues: () => queryOptions({ queryKey: [...stockKeys.all, 'margin-issues'] as const, queryFn: () => Operations.listMargins() }),
  // A product's batches, in one store or all; each row known by its stock id.
  batches: (productId: string | null, storeId: string) =>
    queryOptions({
      queryKey: [...stockKeys.all, 'batches', productId, storeId] as const,
      queryFn: async () => (await Operations.listBatches({ productId, storeId })).map((row) => ({ ...row, id: row.stockId, batch: batchOf(row) })),
    }),
  catalogueRows: (list: CatalogueList) => queryOptions({ ...CatalogueLists[list].query(stockCatalogueKeys.list(list)), retry: false, staleTime: 5 * 60_000 }),
  // The business information kept on this device, for its outlets' names.
  cachedBusinessInfo: () => queryOptions({ queryKey: businessKeys.detail('cached-info'), queryFn: () => BusinessService.getCachedBusinessInfo(), staleTime: Infinity }),
  locationGroups: (storeId: string, enabled: boolean) =>
    queryOptions({
      queryKey: locationGroupKeys.list({ storeId }),
      // Listed by their own names: the row rules would name a group by its store.
      queryFn: async () => (await Operations.listGroups(storeId)).map((group) => ({ id: group.id, description: descriptionText(group) })),
      retry: false,
      enabled,
    }),
  locationProducts: (locationId: number) =>
    queryOptions({ queryKey: locationKeys.detail([locationId, 'products']), queryFn: async () => assignedIds(await Operations.listLocationProducts(locationId)), retry: false, gcTime: 0 }),
}
