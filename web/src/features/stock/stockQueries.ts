import { queryOptions } from '@tanstack/react-query'
import { businessKeys } from '../../platform/business/businessKeys.ts'
import { BusinessService } from '../../platform/business/businessService.ts'
import { InventoryOperationsService as Operations } from '../../shared/inventoryOperations/inventoryOperationsService.ts'
import { locationGroupKeys, locationKeys } from './queryKeys.ts'
import { assignedIds } from './setup/locationProducts.ts'
import { descriptionText } from './setup/setupRecords.ts'

// The query options of the stock area's own reads.
export const StockQueries = {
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
