import { z } from 'zod'

export type ReportRow = Record<string, unknown>

export interface ReportPage<Row = ReportRow> {
  items: Row[]
  hasMore: boolean
  nextCursor: string | null
  totalCount: number | null
  summary?: Record<string, unknown>
  extra: Record<string, unknown>
}

const Row = z.record(z.string(), z.unknown())
const Paged = z.looseObject({
  items: z.array(Row).optional(),
  fields: z.array(z.string()).optional(),
  data: z.array(z.array(z.unknown())).optional(),
  hasMore: z.boolean().optional(),
  nextCursor: z.string().nullish(),
  totalCount: z.number().nullish(),
  summary: Row.nullish(),
})
const PageReply = z.union([z.array(Row), Paged])

export type NumericRule = (field: string) => 'number' | 'nullableNumber' | 'text'

const toNumber = (value: unknown): number => {
  const number = typeof value === 'number' ? value : typeof value === 'string' && value.trim() !== '' ? Number(value) : NaN
  return Number.isFinite(number) ? number : 0
}

function convert(field: string, value: unknown, rule: NumericRule): unknown {
  const kind = rule(field)
  if (kind === 'text') return value
  if (kind === 'nullableNumber' && (value === null || value === undefined || value === '')) return null
  return toNumber(value)
}

// A compact page's rows become objects by field name, numbers converted by the rule.
export function compactRows(fields: readonly string[], data: readonly (readonly unknown[])[], rule: NumericRule): ReportRow[] {
  return data.map((values) => Object.fromEntries(fields.map((field, index) => [field, convert(field, values[index], rule)])))
}

const plain: NumericRule = () => 'text'

// A report page's reply read into its rows, numbers converted by the rule.
export const reportPageReply = (rule: NumericRule = plain) =>
  PageReply.transform((reply): ReportPage => {
    if (Array.isArray(reply)) return { items: reply, hasMore: false, nextCursor: null, totalCount: null, extra: {} }
    const { items, fields, data, hasMore, nextCursor, totalCount, summary, ...extra } = reply
    const rows = fields && data ? compactRows(fields, data, rule) : (items ?? [])
    return {
      items: rows,
      hasMore: hasMore === true,
      nextCursor: nextCursor ?? null,
      totalCount: typeof totalCount === 'number' && Number.isFinite(totalCount) ? totalCount : null,
      ...(summary ? { summary } : {}),
      extra,
    }
  })

// The numeric members of the compact detail pages.
const TransactionNumbers = new Set(['journalId', 'storeId', 'totalAmount', 'totalCash', 'cashAmount', 'cardAmount', 'bankAmount', 'chequeAmount', 'creditAmount', 'webAmount'])
const SalesNumbers = new Set(['id', 'journalId'])
const SalesHidden = new Set(['price', 'cost', 'totalCost', 'quantity', 'gross', 'discount', 'net', 'profit'])
const ValuationText = new Set(['code', 'description', 'unit', 'store', 'outlet', 'category', 'department', 'manufacturer', 'brand'])
const ValuationNullable = new Set(['unitCost', 'currentUnitCost', 'costValue', 'currentCostValue'])

export const transactionDetailNumbers: NumericRule = (field) => (TransactionNumbers.has(field) ? 'number' : 'text')
export const salesDetailNumbers: NumericRule = (field) => (SalesNumbers.has(field) ? 'number' : SalesHidden.has(field) ? 'nullableNumber' : 'text')
export const valuationDetailNumbers: NumericRule = (field) => (ValuationText.has(field) ? 'text' : ValuationNullable.has(field) ? 'nullableNumber' : 'number')
