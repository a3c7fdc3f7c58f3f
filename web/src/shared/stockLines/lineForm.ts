import type { LineProduct, PurchaseLine } from './purchaseLine.ts'
import { markedUpPrice } from '../money/index.ts'

// The line editor's typed figures and how each one moves the others.

export interface LineForm {
  quantity: string
  unitCost: string
  totalCost: string
  markup: string
  sellingPrice: string
  expiryDate: string
  batchNo: string
  destinations: Record<number, string>
}

const num = (text: string): number => (text.trim() === '' ? Number.NaN : Number(text))
const fixed = (value: number, digits: number): string => (Number.isFinite(value) ? value.toFixed(digits) : '')

export function startMarkup(product: Pick<LineProduct, 'markup' | 'price' | 'costPrice'>): number {
  if (product.markup > 0) return product.markup
  if (product.price > 0 && product.costPrice > 0) return Math.round(((product.price - product.costPrice) / product.costPrice) * 1000) / 10
  return 0
}

export function startForm(product: LineProduct, line: PurchaseLine | null): LineForm {
  const quantity = line ? String(line.quantity) : '1'
  const unitCost = String(line ? line.unitCost : product.costPrice)
  return {
    quantity,
    unitCost,
    totalCost: line?.lineTotal != null ? String(line.lineTotal) : fixed(num(quantity) * num(unitCost), 2),
    markup: String(startMarkup(product)),
    sellingPrice: product.price > 0 ? String(product.price) : '',
    expiryDate: line?.expiryDate?.slice(0, 10) ?? '',
    batchNo: line?.batchNo ?? '',
    destinations: Object.fromEntries((line?.transfers ?? []).map((entry) => [entry.storeId, String(entry.quantity)])),
  }
}

export const withQuantity = (form: LineForm, quantity: string): LineForm => ({ ...form, quantity, totalCost: fixed(num(quantity) * num(form.unitCost), 2) })
export const withUnitCost = (form: LineForm, unitCost: string): LineForm => ({ ...form, unitCost, totalCost: fixed(num(form.quantity) * num(unitCost), 2) })
export function withTotal(form: LineForm, totalCost: string): LineForm {
  const quantity = num(form.quantity)
  return quantity > 0 ? { ...form, totalCost, unitCost: fixed(num(totalCost) / quantity, 4) } : { ...form, totalCost }
}

// "—" until there is a cost to mark up.
export function recommendedPrice(unitCost: number, markup: number): string {
  return unitCost > 0 && Number.isFinite(markup) ? markedUpPrice(unitCost, markup).toFixed(2) : '—'
}

export interface Profit {
  unit: number
  percent: number
  total: number
}

export const profitOf = (price: number, unitCost: number, quantity: number): Profit => ({
  unit: price - unitCost,
  percent: unitCost === 0 ? 0 : Math.round(((price - unitCost) / unitCost) * 1000) / 10,
  total: (price - unitCost) * quantity,
})

export const signed = (value: number, text: string): string => (value >= 0 ? `+${text}` : text)

export const UnitCostText = 'Unit cost must be greater than 0.'
export const DestinationsText = 'Correct the destination quantities.'

export const formFigures = (form: LineForm) => ({ quantity: num(form.quantity), unitCost: num(form.unitCost), totalCost: num(form.totalCost), markup: num(form.markup), sellingPrice: num(form.sellingPrice) })
