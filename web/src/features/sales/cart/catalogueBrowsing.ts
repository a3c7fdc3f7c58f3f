import type { SalesProduct } from '../salesProduct.ts'

// The catalogue beside the cart: its filters, sort orders and category list.

export const NoProductMatchText = 'No product found matching your search'

export interface CatalogueFilter {
  inStockOnly: boolean
  // "all", or a category id or name.
  category: string
}

const isServiceProduct = (product: SalesProduct): boolean => product.type === 1

export function filterCatalogue(products: readonly SalesProduct[], filter: CatalogueFilter): SalesProduct[] {
  return products.filter((product) => {
    if (filter.inStockOnly && !isServiceProduct(product) && !(product.quantity > 0)) return false
    if (filter.category === 'all') return true
    return String(product.categoryId) === filter.category || product.category === filter.category
  })
}

export type SortId = 'name-asc' | 'name-desc' | 'price-asc' | 'price-desc' | 'quantity-asc' | 'quantity-desc' | 'total-asc' | 'total-desc'

const SortLabels: readonly (readonly [SortId, string, boolean])[] = [
  ['name-asc', 'Name A-Z', false],
  ['name-desc', 'Name Z-A', false],
  ['price-asc', 'Price Low-High', false],
  ['price-desc', 'Price High-Low', false],
  ['quantity-asc', 'Quantity Low-High', true],
  ['quantity-desc', 'Quantity High-Low', true],
  ['total-asc', 'Total Quantity Low-High', true],
  ['total-desc', 'Total Quantity High-Low', true],
]

// The quantity orders exist only where stock figures may be shown.
export function sortOptions(showStock: boolean): { id: SortId; label: string }[] {
  return SortLabels.filter(([, , stock]) => showStock || !stock).map(([id, label]) => ({ id, label }))
}

const Keys: Readonly<Record<string, (product: SalesProduct) => number | string>> = {
  name: (product) => product.description || product.name,
  price: (product) => product.sellingPrice || product.price,
  quantity: (product) => product.currentStock,
  total: (product) => product.totalStock,
}

// Names compare as people read them: "#2" before "#10", capitals aside.
const names = new Intl.Collator(undefined, { numeric: true, sensitivity: 'base' })

export const DefaultSort: SortId = 'name-asc'

// The order is the sort's alone, whatever order the list arrived in (the
// service's, or the device's after an offline sale); equal keys keep the
// product id's order.
export function sortProducts(products: readonly SalesProduct[], sort: SortId): SalesProduct[] {
  const [field, direction] = sort.split('-')
  const key = Keys[field]
  const sign = direction === 'desc' ? -1 : 1
  const keyed = products.map((product) => ({ product, key: key(product) }))
  keyed.sort((a, b) => {
    const x = a.key
    const y = b.key
    const order = typeof x === 'string' && typeof y === 'string' ? names.compare(x, y) : Number(x) - Number(y)
    return order !== 0 ? sign * order : names.compare(a.product.id, b.product.id)
  })
  return keyed.map((entry) => entry.product)
}

export interface CategoryCount {
  id: string
  name: string
  count: number
}

// Every category with at least one product, in the order the service gave them.
export function categoriesWithProducts(categories: readonly { id: number | string; name: string }[], products: readonly SalesProduct[]): CategoryCount[] {
  const counts = new Map<string, number>()
  for (const product of products) counts.set(String(product.categoryId), (counts.get(String(product.categoryId)) ?? 0) + 1)
  return categories.flatMap((category) => {
    const count = counts.get(String(category.id)) ?? 0
    return count > 0 ? [{ id: String(category.id), name: category.name, count }] : []
  })
}
