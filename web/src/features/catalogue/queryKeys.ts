import { keyFamily } from '../../platform/query/keyFamily.ts'

// The product catalogue's entries all live under `productManagement`.
const products = ['productManagement', 'products'] as const

export const productKeys = {
  all: ['productManagement'] as const,
  lists: () => [...products, 'list'] as const,
  list: (filters: { includeInactive: boolean }) => [...products, 'list', filters] as const,
  details: () => [...products, 'detail'] as const,
  detail: (id: number) => [...products, 'detail', id] as const,
  universal: (search: string) => ['productManagement', 'universal-products', search] as const,
  classifications: (kind: 'categories' | 'departments' | 'manufacturers') => ['productManagement', kind] as const,
  prices: (id: number) => [...products, 'prices', id] as const,
}

export const trackerKeys = {
  all: ['inventoryTracker'] as const,
  of: (id: number, from: string, to: string, storeId: number | null) => ['inventoryTracker', id, from, to, storeId] as const,
}

export const serviceKeys = keyFamily('serviceCatalogue')

// Cached stock entries of every kind, removed after a merge moves stock.
export const stockKeyPrefixes = [['stock'], ['stocks'], ['stockSummary']] as const

export const stockKeys = {
  all: ['stocks'] as const,
  list: (advance: boolean) => ['stocks', 'list', { advance }] as const,
  adjustmentTypes: () => ['stocks', 'adjustment-types'] as const,
}

export const imageKeys = {
  of: (id: number) => ['productManagement', 'products', 'images', id] as const,
  reusable: (id: number, search: string) => ['productManagement', 'products', 'images', id, 'reusable', { search }] as const,
}

export const tagKeys = {
  ...keyFamily('customTags'),
  items: () => ['customTags', 'items'] as const,
}

export const brandKeys = {
  ...keyFamily('brands'),
  images: (id: number) => ['brands', 'images', id] as const,
  // Under the brand's images, so whatever refetches them refetches it too.
  defaultImage: (id: number) => ['brands', 'images', id, 'default'] as const,
  defaultImageMap: () => ['brands', 'default-images'] as const,
  nextCode: () => ['brands', 'next-code'] as const,
}

export const expenseCategoryKeys = keyFamily('expenseCategories')
