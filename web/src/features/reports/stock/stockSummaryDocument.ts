import { escapeHtml } from '../../../shared/printing/escapeHtml.ts'
import { stockNumber as num, unitsOf, type ProductRow } from './stockMovements.ts'

export const DocumentHeaders = ['Code', 'Product', 'Category', 'Department', 'Store', 'Opening (Qty)', 'Supply', 'Adj In', 'Refund', 'Tr In', 'Sales', 'Adj Out', 'Gift Out', 'Tr Out', 'Closing (Qty)']
const MovementKeys = ['supply', 'adjustIn', 'salesRefund', 'transferIn', 'sales', 'adjustOut', 'giftOut', 'transferOut']
const text = (value: unknown): string => (typeof value === 'string' ? value : typeof value === 'number' ? String(value) : '')

// The exported and printed cells of the rows with activity.
export const documentRows = (rows: readonly ProductRow[]): (string | number)[][] =>
  rows.map((row) => [
    text(row.code),
    text(row.description ?? row.productName),
    text(row.category),
    text(row.department),
    text(row.store),
    num(row.openingBalance),
    ...MovementKeys.map((key) => unitsOf(row, key)),
    num(row.closingBalance),
  ])

// The printable stock summary, landscape, every text escaped.
export function stockSummaryDocument(rows: readonly ProductRow[], from: string, to: string): string {
  const head = DocumentHeaders.map((header) => `<th>${escapeHtml(header)}</th>`).join('')
  const body = documentRows(rows)
    .map((cells) => `<tr>${cells.map((cell) => `<td>${escapeHtml(cell)}</td>`).join('')}</tr>`)
    .join('')
  const period = `${escapeHtml(from)} to ${escapeHtml(to)}`
  return `<!doctype html><html><head><meta charset="utf-8"><title>Stock Summary — ${period}</title><style>@page{size:landscape;margin:10mm}body{font:11px Arial,sans-serif}table{border-collapse:collapse;width:100%}th,td{border:1px solid #999;padding:3px 4px;text-align:left}tbody tr:nth-child(even){background:#f2f2f2}</style></head><body><h1>Stock Summary</h1><p>Period: ${period}</p><table><thead><tr>${head}</tr></thead><tbody>${body}</tbody></table></body></html>`
}
