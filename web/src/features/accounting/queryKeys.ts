import { keyFamily } from '../../platform/query/keyFamily.ts'

export const accountingCatalogueKeys = keyFamily('accountingCatalogue')
export const accountingRowKeys = keyFamily('accountingRows')
