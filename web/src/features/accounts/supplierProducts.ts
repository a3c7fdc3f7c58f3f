import { z } from 'zod'
import { rebuildRows } from '../../platform/api/compressedRows.ts'
import { endpoint } from '../../platform/api/endpoint.ts'
import { TransactorAccountService } from '../../shared/transactorAccounts/index.ts'

const pick = (row: Record<string, unknown>, ...names: string[]): string => {
  const value = names.map((name) => row[name]).find((entry) => typeof entry === 'string' || typeof entry === 'number')
  return typeof value === 'string' || typeof value === 'number' ? String(value) : ''
}

const RowSet = z.object({ fields: z.array(z.unknown()), data: z.array(z.unknown()) })

// Catalogue rows come camelCase or PascalCase, as records or as a compressed row set in `data`.
const CatalogueProducts = z.preprocess((value) => {
  const set = RowSet.safeParse(value)
  return set.success ? rebuildRows(set.data.fields, set.data.data) : value
}, z.array(
  z.record(z.string(), z.unknown()).transform((row) => ({
    id: Number(pick(row, 'productId', 'ProductId', 'id', 'Id') || Number.NaN),
    code: pick(row, 'code', 'Code'),
    description: pick(row, 'description', 'Description'),
  })),
))
export type CatalogueProduct = z.output<typeof CatalogueProducts>[number]


const getCatalogueProducts = endpoint({ method: 'GET', path: '/products', reply: CatalogueProducts, label: 'Fetch Products', read: 'envelope' })

export async function loadSupplierProducts(supplierId: number): Promise<{ products: CatalogueProduct[]; chosen: number[] }> {
  const [catalogue, chosen] = await Promise.all([
    getCatalogueProducts(),
    TransactorAccountService.getSupplierProducts(supplierId),
  ])
  return { products: catalogue.filter((product) => Number.isFinite(product.id)), chosen }
}

export function matchingProducts(products: readonly CatalogueProduct[], search: string): CatalogueProduct[] {
  const needle = search.trim().toLowerCase()
  return needle === '' ? [...products] : products.filter((product) => `${product.description} ${product.code}`.toLowerCase().includes(needle))
}
