import { keyFamily } from '../../platform/query/keyFamily.ts'

export const inventoryLookupKeys = keyFamily('inventory-lookups')
