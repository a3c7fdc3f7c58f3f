import { csvText } from '../../../platform/export/csv.ts'
import type { CounterResult, SheetItem, SheetSummary } from './stockCountService.ts'

export type CountStatus = 'Uncounted' | 'Matched' | 'Adjusted'

export const countStatus = (item: Pick<SheetItem, 'countFrequency' | 'adjustBy'>): CountStatus =>
  item.countFrequency === 0 ? 'Uncounted' : item.adjustBy === 0 ? 'Matched' : 'Adjusted'

// The sheet's own words: an adjusted product reads higher or lower.
export function sheetStatus(item: Pick<SheetItem, 'countFrequency' | 'adjustBy'>): 'Uncounted' | 'Matched' | 'Higher' | 'Lower' {
  const status = countStatus(item)
  if (status !== 'Adjusted') return status
  return item.adjustBy > 0 ? 'Higher' : 'Lower'
}

export type CountFilter = '' | 'counted' | 'uncounted' | 'adjusted' | 'matched' | 'unmatched' | 'higher' | 'lower' | 'changed'

export function inCountFilter(item: SheetItem, filter: CountFilter): boolean {
  const status = countStatus(item)
  switch (filter) {
    case '':
      return true
    case 'counted':
      return status !== 'Uncounted'
    case 'uncounted':
      return status === 'Uncounted'
    case 'adjusted':
      return status === 'Adjusted'
    case 'matched':
      return status === 'Matched'
    case 'unmatched':
      return status !== 'Matched'
    case 'higher':
      return status === 'Adjusted' && item.adjustBy > 0
    case 'lower':
      return status === 'Adjusted' && item.adjustBy < 0
    case 'changed':
      return item.stockChangedDuringCount
  }
}

// Counts are kept to four decimals: 0.1 and 0.2 counted make 0.3.
export const countedTotal = (results: readonly CounterResult[]): number =>
  results.reduce((sum, result) => sum + Math.round(result.quantity * 10_000), 0) / 10_000

// A product's line once its counter results are read again: counted is
// their sum against the stock when counting started. With none left it is
// uncounted again: nothing to adjust, no gain and no loss.
export function withResults(item: SheetItem, results: readonly CounterResult[]): SheetItem {
  const counted = countedTotal(results)
  const adjustBy = results.length === 0 ? 0 : Math.round((counted - item.currentStock) * 10_000) / 10_000
  return {
    ...item,
    counted: results.length === 0 ? null : counted,
    countFrequency: results.length,
    counterCount: new Set(results.map((result) => result.participantId)).size,
    adjustBy,
    value: counted * item.cost,
    gain: adjustBy > 0 ? adjustBy * item.cost : 0,
    loss: adjustBy < 0 ? -adjustBy * item.cost : 0,
  }
}

// The summary moved by one product's change.
export function summaryAfter(summary: SheetSummary, before: SheetItem, after: SheetItem): SheetSummary {
  const gain = summary.estimatedGain - before.gain + after.gain
  const loss = summary.estimatedLoss - before.loss + after.loss
  const wasCounted = before.countFrequency > 0 ? 1 : 0
  const isCounted = after.countFrequency > 0 ? 1 : 0
  return {
    ...summary,
    productsAdjusted: summary.productsAdjusted - wasCounted + isCounted,
    productsNotAdjusted: summary.productsNotAdjusted + wasCounted - isCounted,
    countEntries: summary.countEntries - before.countFrequency + after.countFrequency,
    estimatedGain: gain,
    estimatedLoss: loss,
    difference: gain - loss,
  }
}

export function accuracy(matched: number, total: number): { percent: number; tone: 'success' | 'warning' | 'danger' } {
  const percent = total === 0 ? 0 : Math.round((matched / total) * 1000) / 10
  return { percent, tone: percent >= 80 ? 'success' : percent >= 50 ? 'warning' : 'danger' }
}

// What the accuracy counts: a finalised session's matches may include
// products confirmed at zero stock when it was finalised.
export function accuracyNote(session: { completed: boolean; matchedProducts: number; zeroStockMatchedProducts: number }): string {
  return session.completed && session.zeroStockMatchedProducts > 0
    ? `${String(session.matchedProducts - session.zeroStockMatchedProducts)} recorded matches; ${String(session.zeroStockMatchedProducts)} zero-stock matches confirmed at finalisation.`
    : 'Uncounted products remain unmatched until finalisation.'
}

const nairaFull = new Intl.NumberFormat('en-NG', { style: 'currency', currency: 'NGN', maximumFractionDigits: 2 })
export const nairaText = (amount: number): string => nairaFull.format(amount)

// "₦" and the amount scaled to thousands, millions or billions.
export function compactNaira(amount: number): string {
  const size = Math.abs(amount)
  const [scale, suffix] = size >= 1e9 ? [1e9, 'B'] : size >= 1e6 ? [1e6, 'M'] : size >= 1e3 ? [1e3, 'K'] : [1, '']
  const scaled = Math.round((amount / scale) * 100) / 100
  return `₦${String(scaled)}${suffix}`
}

export function sheetFileName(description: string): string {
  const stem = description.replace(/[^A-Za-z0-9_.-]+/g, '-').replace(/^-+|-+$/g, '')
  return `${stem === '' ? 'stock-count' : stem}-count-sheet.csv`
}

const SheetHeader = [
  'Product code',
  'Product',
  'Unit',
  'Brand',
  'Category',
  'Department',
  'Manufacturer',
  'Location',
  'Initial quantity',
  'Count-start quantity',
  'Current quantity',
  'Projected quantity after adjustment',
  'Counted quantity',
  'Adjust by',
  'Status',
  'Count entries',
  'Counters',
  'Cost',
  'Price',
  'Counted value',
  'Estimated gain',
  'Estimated loss',
  'Review needed',
]

// The count sheet as spreadsheets read it: a byte-order mark, every cell
// quoted, rows ended by carriage return and line feed.
export function countSheetCsv(items: readonly SheetItem[], open: boolean): string {
  const rows = items.map((item) => [
    item.code,
    item.description,
    item.unit,
    item.brand,
    item.category,
    item.department,
    item.manufacturer,
    item.location,
    item.initialStock,
    item.currentStock,
    item.finalStock,
    item.currentStock + item.adjustBy,
    item.counted ?? '',
    item.adjustBy,
    sheetStatus(item),
    item.countFrequency,
    item.counterCount,
    item.cost,
    item.price,
    item.value,
    item.gain,
    item.loss,
    open && item.stockChangedDuringCount ? 'Yes - stock changed while counting' : '',
  ])
  return csvText([SheetHeader, ...rows], { byteOrderMark: true, quoting: 'every', lineBreak: '\r\n' })
}
