import { keyFamily } from '../../platform/query/keyFamily.ts'

// Products wherever they are cached: the catalogue's lists and records, their
// prices and pictures, and the till's catalogue per selling context.
const products = keyFamily('products')

export const productKeys = {
  ...products,
  universal: (search: string) => [...products.all, 'universal', search] as const,
  allPrices: () => [...products.all, 'prices'] as const,
  prices: (id: number) => [...products.all, 'prices', id] as const,
  // What a stock line looks up of its product: its price levels and its supplies.
  linePrices: (id: number) => [...products.all, 'prices', id, 'line'] as const,
  supplyHistory: (id: number) => [...products.all, 'detail', id, 'supplies'] as const,
  images: (id: number) => [...products.all, 'images', id] as const,
  reusableImages: (id: number, search: string) => [...products.all, 'images', id, 'reusable', { search }] as const,
  // The till's catalogue holds selling rows, another shape than the
  // catalogue's lists, so it lives beside them rather than under them.
  tills: () => [...products.all, 'till'] as const,
  till: (contextKey: string) => [...products.all, 'till', contextKey] as const,
}
