import { z } from 'zod'
import { endpoint } from '../../platform/api/endpoint.ts'
import { readNumber } from '../../shared/inventoryOperations/operationReplies.ts'

// The products a transfer picks from, with their stock per store: the
// purchase product rows, whose digit-named columns are store ids.

export interface TransferProduct {
  id: number
  code: string
  barcode: string
  description: string
  unit: string
  allowFractions: boolean
  costPrice: number
  price: number
  totalStock: number | null
  stockQuantities: { storeId: number; quantity: number }[]
}

type Row = Record<string, unknown>

const text = (value: unknown): string => (typeof value === 'string' ? value : typeof value === 'number' ? String(value) : '')
const member = (row: Row, ...names: string[]): unknown => names.map((name) => row[name]).find((value) => value !== undefined && value !== null)
const fractions = (value: unknown): boolean => value === undefined || value === true || value === 1 || value === '1' || value === 'true'

export function transferProductsOf(rows: readonly Row[]): TransferProduct[] {
  const storeColumns = [...new Set(rows.flatMap((row) => Object.keys(row).filter((name) => /^\d+$/.test(name))))]
  if (storeColumns.length === 0) return []
  return rows
    .flatMap((row): TransferProduct[] => {
      const id = readNumber(member(row, 'id', 'productId', 'ProductId'))
      if (id === null) return []
      return [
        {
          id,
          code: text(member(row, 'code', 'Code')),
          barcode: text(member(row, 'barcode', 'Barcode')),
          description: text(member(row, 'description', 'Description')),
          unit: text(member(row, 'unit', 'Unit')),
          allowFractions: fractions(member(row, 'allowFractions', 'AllowFractions')),
          costPrice: readNumber(member(row, 'cost', 'Cost', 'costPrice', 'CostPrice')) ?? 0,
          price: readNumber(member(row, 'price', 'Price')) ?? 0,
          totalStock: readNumber(member(row, 'totalStocks', 'TotalStocks', 'totalStock')),
          stockQuantities: storeColumns.map((storeId) => ({ storeId: Number(storeId), quantity: readNumber(row[storeId]) ?? 0 })),
        },
      ]
    })
    .sort((a, b) => a.description.localeCompare(b.description))
}

const Rows = z.array(z.looseObject({})).nullish().transform((rows) => transferProductsOf(rows ?? []))

export const getTransferProducts = endpoint({ method: 'GET', path: '/supplies/products', reply: Rows, read: 'envelope', label: 'Fetch Purchase Products' })

// The stock at a store when the product lists it, else null.
export const stockAt = (product: TransferProduct, storeId: number | null): number | null =>
  storeId === null ? null : (product.stockQuantities.find((entry) => entry.storeId === storeId)?.quantity ?? null)

// What the source holds: its own figure, else the product's total, else unknown.
export const onHandAt = (product: TransferProduct, storeId: number | null): number | null => stockAt(product, storeId) ?? product.totalStock
