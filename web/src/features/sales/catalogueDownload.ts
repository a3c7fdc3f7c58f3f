import { z } from 'zod'
import { rebuildRows } from '../../platform/api/compressedRows.ts'
import { endpoint } from '../../platform/api/endpoint.ts'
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
const getCatalogue = endpoint({
  method: 'GET',
  path: (query: ProductQuery) => pathOf(query, false),
  reply: z.object({ data: CatalogueRows, timestamp: z.string().nullable() }),
  label: 'Fetch Products',
  access: 'stored-session',
  read: 'stamped',
})

export async function fetchProducts(query: ProductQuery): Promise<ProductList> {
  const { data: rows, timestamp } = await getCatalogue({ params: query, signal: query.signal })
  const base = productImageBase(outletSettings())
  return { products: rows.map((row) => productFromRow(row, base)), timestamp }
}

const EligibilityReply = z.object({ fields: z.unknown(), data: z.unknown() }).catch({ fields: undefined, data: undefined })
const getEligibility = endpoint({
  method: 'GET',
  path: (query: ProductQuery) => pathOf({ ...query, itemKeys: null }, true),
  reply: EligibilityReply,
  label: 'Fetch Products',
  access: 'stored-session',
  read: 'envelope',
})

// A refused envelope fails the call itself, so only an answered table is read here.
export const fetchEligibility = async (query: ProductQuery): Promise<Eligibility> => readEligibility(await getEligibility({ params: query, signal: query.signal }))
