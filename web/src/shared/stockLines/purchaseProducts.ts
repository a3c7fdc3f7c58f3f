import { z } from 'zod'
import { endpoint } from '../../platform/api/endpoint.ts'

// The products a purchase or transfer can take, with their stock per store:
// every column named only by digits is a store id.

const StoreColumn = /^\d+$/
const Fraction = new Set<unknown>([true, 1, '1', 'true'])

export interface StoreQuantity {
  storeId: number
  quantity: number
}

export interface PurchaseProduct {
  id: number
  universalId: string
  code: string
  description: string
  unit: string
  allowFractions: boolean
  costPrice: number
  markup: number
  price: number
  reorderLevel: number
  totalStock: number
  stockQuantities: StoreQuantity[]
  barcode: string
}

const figure = (value: unknown): number => {
  const read = Number(value)
  return value === null || value === undefined || value === '' || !Number.isFinite(read) ? 0 : read
}
const text = (value: unknown): string => (typeof value === 'string' ? value : typeof value === 'number' ? String(value) : '')
const first = (row: Record<string, unknown>, ...names: string[]): unknown => names.map((name) => row[name]).find((value) => value !== undefined && value !== null)

function productOf(row: Record<string, unknown>, storeColumns: readonly string[]): PurchaseProduct {
  return {
    id: figure(first(row, 'ProductId', 'productId', 'id', 'Id')),
    universalId: text(first(row, 'UniversalId', 'universalId')),
    code: text(first(row, 'Code', 'code')),
    description: text(first(row, 'Description', 'description')),
    unit: text(first(row, 'Unit', 'unit')),
    // A reply without the column leaves fractions allowed; the service checks again.
    allowFractions: 'AllowFractions' in row || 'allowFractions' in row ? Fraction.has(first(row, 'AllowFractions', 'allowFractions')) : true,
    costPrice: figure(first(row, 'Cost', 'cost', 'CostPrice', 'costPrice')),
    markup: figure(first(row, 'Markup', 'markup')),
    price: figure(first(row, 'Price', 'price')),
    reorderLevel: figure(first(row, 'ReorderLevel', 'reorderLevel')),
    totalStock: figure(first(row, 'TotalStocks', 'totalStocks', 'totalStock')),
    stockQuantities: storeColumns.map((column) => ({ storeId: Number(column), quantity: figure(row[column]) })),
    barcode: text(first(row, 'Barcode', 'barcode')),
  }
}

export function readPurchaseProducts(rows: readonly Record<string, unknown>[]): PurchaseProduct[] {
  const storeColumns = [...new Set(rows.flatMap((row) => Object.keys(row).filter((name) => StoreColumn.test(name))))]
  if (storeColumns.length === 0) return []
  return rows.map((row) => productOf(row, storeColumns)).sort((a, b) => a.description.localeCompare(b.description))
}

export const stockAt = (product: Pick<PurchaseProduct, 'stockQuantities'>, storeId: number | null): number | null =>
  storeId === null ? null : (product.stockQuantities.find((entry) => entry.storeId === storeId)?.quantity ?? 0)

const Rows = z.array(z.record(z.string(), z.unknown())).nullish().transform((rows) => readPurchaseProducts(rows ?? []))

const SupplyHistoryEntry = z
  .record(z.string(), z.unknown())
  .transform((row) => ({
    date: text(first(row, 'date', 'Date', 'enteredOn', 'EnteredOn')),
    receiptNo: text(first(row, 'receiptNo', 'ReceiptNo')),
    supplier: text(first(row, 'supplier', 'Supplier', 'transactor', 'Transactor')),
    quantity: figure(first(row, 'quantity', 'Quantity')),
    unitCost: figure(first(row, 'unitCost', 'UnitCost', 'costPrice', 'CostPrice')),
  }))
export type SupplyHistoryEntry = z.output<typeof SupplyHistoryEntry>

export const StockLineService = {
  getPurchaseProducts: endpoint({ method: 'GET', path: '/supplies/products', reply: Rows, read: 'envelope', label: 'Fetch Purchase Products' }),
  getProductSupplyHistory: endpoint({
    method: 'GET',
    path: (productId: number) => `/supplies/product/${String(productId)}`,
    reply: z.array(SupplyHistoryEntry).nullish().transform((rows) => rows ?? []),
    label: 'Fetch Supply History',
  }),
}
