import { z } from 'zod'
import { ApiClient } from '../../platform/api/apiClient.ts'
import { rebuildRows } from '../../platform/api/compressedRows.ts'
import { readReply } from '../../platform/api/readReply.ts'
import { outletSettings } from './outletSettings.ts'
import { readEligibility, type Eligibility } from './eligibility.ts'
import { RecordList } from '../../shared/serviceCalls/replies.ts'
import { ColumnTable } from './readers.ts'
import { departmentIdsToCSV } from './selections.ts'
import { productFromRow, productImageBase, type SalesProduct } from './salesProduct.ts'

export interface ProductQuery {
  storeId: number | string
  profileId?: number | null
  departmentIds?: readonly (number | string)[] | null
  labMode?: boolean
  wholesaleMode?: boolean
  lastTime?: string | null
  itemKeys?: readonly string[] | null
  signal?: AbortSignal
}

export interface ProductList {
  products: SalesProduct[]
  // The service's time of the catalogue, the checkpoint of the next delta.
  timestamp: string | null
}

function pathOf(query: ProductQuery, keysOnly: boolean): string {
  const params = new URLSearchParams({
    storeID: String(query.storeId),
    profileID: String(query.profileId ?? -1),
    departmentIDs: query.departmentIds ? departmentIdsToCSV(query.departmentIds) : '',
    labMode: String(query.labMode === true),
    wholesaleMode: String(query.wholesaleMode === true),
    includeRemovals: 'true',
  })
  if (query.lastTime) params.set('lastTime', query.lastTime)
  if (keysOnly) params.set('keysOnly', 'true')
  if (query.itemKeys) params.set('itemKeys', query.itemKeys.join(','))
  return `/sales/retail?${params.toString()}`
}

// The catalogue comes as a column table, or as records when the client has
// already rebuilt a compressed row set.
const CatalogueRows = z.union([ColumnTable.transform((table) => rebuildRows(table.fields, table.data)), RecordList])

export async function fetchProducts(query: ProductQuery): Promise<ProductList> {
  const envelope = await ApiClient.get(pathOf(query, false), { signal: query.signal, label: 'Fetch Products' })
  const rows = readReply(CatalogueRows, envelope.data, 'Fetch Products')
  const base = productImageBase(outletSettings())
  return { products: rows.map((row) => productFromRow(row, base)), timestamp: envelope.timestamp ?? null }
}

const EligibilityReply = z.object({ fields: z.unknown(), data: z.unknown() }).catch({ fields: undefined, data: undefined })

export async function fetchEligibility(query: ProductQuery): Promise<Eligibility> {
  const envelope = await ApiClient.get(pathOf({ ...query, itemKeys: null }, true), { signal: query.signal, label: 'Fetch Products' })
  const table = EligibilityReply.parse(envelope.data)
  return readEligibility({ success: envelope.success, fields: table.fields, data: table.data })
}
