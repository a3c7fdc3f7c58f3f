import { z } from 'zod'
import { endpoint } from '../../platform/api/endpoint.ts'
import { members } from '../../platform/api/memberNames.ts'
import { readNumber as numeric } from '../inventoryOperations/operationReplies.ts'

// The stock list: every product with its quantity per store, as the stock
// pages and a product's current stock read it. Numbers come as received;
// a missing one stays null so the screens can show "—".

const amount = z.unknown().optional().transform(numeric)
const count = z.unknown().optional().transform((value) => numeric(value) ?? 0)
const text = z.unknown().optional().transform((value) => (typeof value === 'string' ? value : typeof value === 'number' ? String(value) : ''))
const flag = z.unknown().optional().transform((value) => value === true || value === 1 || value === '1' || (typeof value === 'string' && value.toLowerCase() === 'true'))
const quantities = z.unknown().optional().transform((value): Record<string, number> => {
  if (typeof value !== 'object' || value === null) return {}
  return Object.fromEntries(Object.entries(value).map(([store, quantity]) => [store, numeric(quantity) ?? 0]))
})
const tagItemIds = z.unknown().optional().transform((value): number[] =>
  (typeof value === 'string' || typeof value === 'number' ? String(value).split(',') : [])
    .map((part) => part.trim())
    .filter((part) => part !== '')
    .map(Number)
    .filter(Number.isInteger),
)

export const StockRow = members({
  productId: count,
  code: text,
  description: text,
  brand: text,
  genericName: text,
  category: text,
  department: text,
  manufacturer: text,
  lastSupplier: text,
  unit: text,
  tags: text,
  tagItemIds,
  imageUrl: text,
  hasProductDetails: flag,
  lastDate: text,
  taxable: flag,
  watched: flag,
  online: flag,
  allowFractions: flag,
  rawMaterial: flag,
  produce: flag,
  // Missing is active: only a row that says it is not reads as inactive.
  active: z.unknown().optional().transform((value) => !(value === false || value === 0 || value === '0' || value === 'False' || value === 'false')),
  cost: amount,
  price: amount,
  markup: amount,
  margin: amount,
  profit: amount,
  total: count,
  storeQuantities: quantities,
  totalReorderQty: amount,
  totalOrderQty: amount,
  qtyInOrder: amount,
  validity: amount,
  daysToLast: amount,
  rate: amount,
  orderDays: amount,
  totalDays: amount,
  percentageProfit: amount,
  demandDaysPercent: amount,
  impact: text,
  demand: text,
})
export type StockRow = z.infer<typeof StockRow>

export const StockStore = members({ storeId: count, name: text, outletId: count })
export type StockStore = z.infer<typeof StockStore>

export const StockList = members({ items: z.array(StockRow).catch([]).default([]), stores: z.array(StockStore).catch([]).default([]) })
export type StockList = z.infer<typeof StockList>

export const getStocks = endpoint({
  method: 'GET',
  path: ({ advance, since }: { advance: boolean; since?: string }) => `/stocks?advance=${String(advance)}${since ? `&since=${encodeURIComponent(since)}` : ''}`,
  reply: StockList,
  label: 'Fetch Stocks',
})

export const fetchStocks = (advance = false, since?: string): Promise<StockList> => getStocks({ params: { advance, since } })
