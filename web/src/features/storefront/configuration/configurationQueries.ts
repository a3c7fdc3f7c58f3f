import { queryOptions } from '@tanstack/react-query'
import { storefrontConfigKeys, storefrontFilterKeys, storefrontLogisticsKeys, storefrontOutletKeys } from '../queryKeys.ts'
import { ConfigurationService } from './configurationService.ts'

// Where the configuration document is held: a save puts the merged document back under it.
export const ConfigDocumentKey = storefrontConfigKeys.detail('document')

// The query options of the storefront configuration's reads.
export const ConfigurationQueries = {
  // Read once; every save keeps what it sent.
  config: () => queryOptions({ ...ConfigurationService.config.query(ConfigDocumentKey), staleTime: Infinity }),
  logistics: () => queryOptions(ConfigurationService.logistics.query(storefrontLogisticsKeys.detail('document'))),
  outlets: () => queryOptions(ConfigurationService.outlets.query(storefrontOutletKeys.lists())),
  filters: () => queryOptions(ConfigurationService.filters.query(storefrontFilterKeys.lists())),
}
