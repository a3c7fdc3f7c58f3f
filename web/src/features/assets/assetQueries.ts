import { queryOptions } from '@tanstack/react-query'
import { FixedAssetService } from './assetService.ts'
import { assetCatalogueKeys, assetKeys } from './queryKeys.ts'

// The query options of the fixed assets' reads.
export const AssetQueries = {
  catalogue: () => queryOptions({ queryKey: assetCatalogueKeys.all, queryFn: FixedAssetService.catalogue }),
  list: () => queryOptions({ queryKey: assetKeys.lists(), queryFn: ({ signal }) => FixedAssetService.list(signal) }),
  asset: (assetId: number) => queryOptions({ queryKey: assetKeys.detail(assetId), queryFn: () => FixedAssetService.get(assetId) }),
}
