import { keyFamily } from '../../platform/query/keyFamily.ts'

export const assetKeys = keyFamily('fixedAssets')
export const assetCatalogueKeys = keyFamily('fixedAssetCatalogue')
