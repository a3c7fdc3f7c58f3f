import { endpoint } from '../../platform/api/endpoint.ts'
import type { OperationRow } from '../../shared/inventoryOperations/operationReplies.ts'
import { CatalogueRows } from '../../shared/products/catalogueRows.ts'

// The catalogue's products, departments, categories and manufacturers as the
// stock pages pick from them, read by the catalogue's one reader.
export type CatalogueList = 'products' | 'departments' | 'categories' | 'manufacturers'

const list = (path: string, label: string) => endpoint({ method: 'GET', path, reply: CatalogueRows, label, read: 'json' })
export const CatalogueLists: Record<CatalogueList, ReturnType<typeof list>> = {
  products: list('/products', 'Fetch Products'),
  departments: list('/departments', 'Get Departments'),
  categories: list('/categories', 'Get Categories'),
  manufacturers: list('/manufacturers', 'Get Manufacturers'),
}

export const catalogueRows = (kind: CatalogueList): Promise<OperationRow[]> => CatalogueLists[kind]()
