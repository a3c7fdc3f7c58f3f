import { keyFamily } from '../../platform/query/keyFamily.ts'

// Stock figures wherever they are cached: the stock lists, a product's
// movements and the stock summary report. A write that moves stock drops or
// refreshes `stockKeys.all`, so no figure from before it stays on screen.
const stock = keyFamily('stock')

export const stockKeys = {
  ...stock,
  allMovements: () => [...stock.all, 'movements'] as const,
  movements: (productId: number, from: string, to: string, storeId: number | null) => [...stock.all, 'movements', productId, from, to, storeId] as const,
  summaries: () => [...stock.all, 'summary'] as const,
  summary: (params: unknown) => [...stock.all, 'summary', params] as const,
}
