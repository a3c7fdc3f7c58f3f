import type { ReportRow } from '../services/reportPage.ts'
import { localDate } from '../services/reportPeriod.ts'

export const InvalidAsAtText = 'Select a valid As at date.'
const Earliest = '1753-01-01'

// An as-at date from 1753-01-01 up to today.
export const isValidAsAt = (value: string, today = new Date()): boolean => /^\d{4}-\d{2}-\d{2}$/.test(value) && !Number.isNaN(new Date(value).getTime()) && value >= Earliest && value <= localDate(today)

const num = (value: unknown): number => (typeof value === 'number' && Number.isFinite(value) ? value : 0)
const text = (value: unknown): string => (typeof value === 'string' ? value : typeof value === 'number' ? String(value) : '')
// A sum that stays null once one part is unknown (hidden from the user or not costed).
const nullableSum = (total: number | null, value: unknown): number | null => (total === null || typeof value !== 'number' ? null : total + value)

export interface ValuationLine {
  key: string
  label: string
  code: string
  products: number
  quantity: number
  costValue: number | null
  currentCostValue: number | null
  retailValue: number
  currentRetailValue: number
  // A group's label per dimension; a store row's product.
  labels?: readonly string[]
  productKey?: string
}

function add(line: ValuationLine, row: ReportRow): void {
  line.quantity += num(row.quantity)
  line.costValue = nullableSum(line.costValue, row.costValue)
  line.currentCostValue = nullableSum(line.currentCostValue, row.currentCostValue)
  line.retailValue += num(row.retailValue)
  line.currentRetailValue += num(row.currentRetailValue)
}

const newLine = (key: string, label: string, code: string): ValuationLine => ({ key, label, code, products: 0, quantity: 0, costValue: 0, currentCostValue: 0, retailValue: 0, currentRetailValue: 0 })
const collator = new Intl.Collator(undefined, { numeric: true, sensitivity: 'base' })

const productKeyOf = (row: ReportRow): string => text(row.productId) || text(row.code)

// The store rows merged per product, sorted by description, then code, then product id.
export function valuationByProduct(rows: readonly ReportRow[]): ValuationLine[] {
  const lines = new Map<string, ValuationLine & { id: number }>()
  for (const row of rows) {
    const key = productKeyOf(row)
    const line = lines.get(key) ?? { ...newLine(key, text(row.description), text(row.code)), id: num(row.productId), products: 1 }
    add(line, row)
    lines.set(key, line)
  }
  return [...lines.values()].sort((a, b) => collator.compare(a.label, b.label) || collator.compare(a.code, b.code) || a.id - b.id)
}

export const ValuationDimensions = [
  { value: 'outlet', label: 'Outlet' },
  { value: 'store', label: 'Store' },
  { value: 'category', label: 'Category' },
  { value: 'department', label: 'Department' },
  { value: 'manufacturer', label: 'Manufacturer' },
  { value: 'brand', label: 'Brand' },
] as const

// The rows grouped by the chosen dimensions in order ("Unspecified" when empty), sorted by their labels.
export function valuationGroups(rows: readonly ReportRow[], dimensions: readonly string[]): ValuationLine[] {
  const lines = new Map<string, ValuationLine & { seen: Set<string> }>()
  for (const row of rows) {
    const labels = dimensions.map((dimension) => text(row[dimension]) || 'Unspecified')
    const key = labels.join(' / ')
    const line = lines.get(key) ?? { ...newLine(key, key, ''), labels, seen: new Set<string>() }
    line.seen.add(productKeyOf(row))
    line.products = line.seen.size
    add(line, row)
    lines.set(key, line)
  }
  return [...lines.values()].sort((a, b) => collator.compare(a.label, b.label))
}

// The products, each opened one followed by its store rows ("↳ <outlet> — <store>").
export function withStoreRows(rows: readonly ReportRow[], opened: ReadonlySet<string>): ValuationLine[] {
  return valuationByProduct(rows).flatMap((product) => {
    if (!opened.has(product.key)) return [product]
    const stores = rows
      .filter((row) => productKeyOf(row) === product.key)
      .map((row, index) => {
        const line = { ...newLine(`${product.key}:${String(index)}`, `↳ ${text(row.outlet) || 'Unspecified'} — ${text(row.store) || 'Unspecified'}`, ''), productKey: product.key }
        add(line, row)
        return line
      })
    return [product, ...stores]
  })
}

export interface DrillStep {
  dimension: string
  value: string
}

// The group a drill-down chose, as one step per dimension.
export const drillInto = (group: ValuationLine, dimensions: readonly string[]): DrillStep[] => dimensions.map((dimension, index) => ({ dimension, value: group.labels?.[index] ?? 'Unspecified' }))

// The rows of the group drilled into.
export const inDrill = (rows: readonly ReportRow[], drill: readonly DrillStep[]): readonly ReportRow[] =>
  drill.length === 0 ? rows : rows.filter((row) => drill.every((step) => (text(row[step.dimension]) || 'Unspecified') === step.value))

// The brands the rows carry, as choices; rows without a brand id offer none.
export function brandChoices(rows: readonly ReportRow[], known: readonly ReportRow[] = []): ReportRow[] {
  const brands = new Map(known.map((brand) => [text(brand.id), brand]))
  for (const row of rows) {
    const id = num(row.brandId)
    if (id > 0 && text(row.brand) !== '' && !brands.has(String(id))) brands.set(String(id), { id, name: text(row.brand) })
  }
  return [...brands.values()].sort((a, b) => collator.compare(text(a.name), text(b.name)))
}
