import type { OperationRow } from '../../../shared/inventoryOperations/operationReplies.ts'

// Free stock received from a supplier or given to a customer, as an
// incentive or as product samples.

export interface Activity {
  label: string
  typeId: 0 | 1
  // true: given to a customer; false: received from a supplier.
  sendMode: boolean
}

export const Activities: readonly Activity[] = [
  { label: 'Receive incentive', typeId: 0, sendMode: false },
  { label: 'Give incentive', typeId: 0, sendMode: true },
  { label: 'Receive product samples', typeId: 1, sendMode: false },
  { label: 'Give product samples', typeId: 1, sendMode: true },
]

export const activityName = (typeId: unknown): string => (Number(typeId) === 1 ? 'Product samples' : 'Incentive')

export interface LineDraft {
  productId: number
  description: string
  quantity: string
  unitCost: string
  expiryDate: string
}

export interface IncentiveItem {
  productId: number
  quantity: number
  unitCost: number
  expiryDate: string | null
}

export interface IncentiveBody {
  storeId: number
  transactorId: number
  typeId: 0 | 1
  sendMode: boolean
  items: IncentiveItem[]
}

export const QuantityText = 'Enter a quantity above 0.'
export const CostText = 'Enter a reference cost of 0 or more.'
export const NeedsAllText = 'Choose a store and a supplier or customer, and add at least one product.'

const decimal = (text: string): number | null => (/^\s*\d*\.?\d+\s*$/.test(text) ? Number(text) : null)

// A product line as it will be sent, or what is wrong with it. A reference
// cost left empty is 0; an expiry date is kept only for stock received.
export function lineItem(line: LineDraft, activity: Activity): IncentiveItem | { problem: string } {
  const quantity = decimal(line.quantity)
  if (quantity === null || quantity <= 0) return { problem: QuantityText }
  const unitCost = line.unitCost.trim() === '' ? 0 : decimal(line.unitCost)
  if (unitCost === null) return { problem: CostText }
  return { productId: line.productId, quantity, unitCost, expiryDate: !activity.sendMode && line.expiryDate !== '' ? line.expiryDate : null }
}

// Adding a product already listed replaces its line.
export function withLine(lines: readonly LineDraft[], line: LineDraft): LineDraft[] {
  const index = lines.findIndex((entry) => entry.productId === line.productId)
  return index < 0 ? [...lines, line] : lines.map((entry, position) => (position === index ? line : entry))
}

export function incentiveBody(draft: { storeId: string; transactorId: string; lines: readonly LineDraft[] }, activity: Activity): IncentiveBody | { problem: string } {
  if (draft.storeId === '' || draft.transactorId === '' || draft.lines.length === 0) return { problem: NeedsAllText }
  const items: IncentiveItem[] = []
  for (const line of draft.lines) {
    const item = lineItem(line, activity)
    if ('problem' in item) return { problem: `${line.description}: ${item.problem}` }
    items.push(item)
  }
  return { storeId: Number(draft.storeId), transactorId: Number(draft.transactorId), typeId: activity.typeId, sendMode: activity.sendMode, items }
}

const text = (value: unknown): string => (typeof value === 'string' || typeof value === 'number' ? String(value) : '')

export function matchesIncentive(row: OperationRow, search: string): boolean {
  const needle = search.trim().toLowerCase()
  return needle === '' || [text(row.no), text(row.store), text(row.transactor), activityName(row.typeId)].some((value) => value.toLowerCase().includes(needle))
}

export function incentiveStats(rows: readonly OperationRow[]): { activities: number; incentives: number; samples: number; totalValue: number } {
  const samples = rows.filter((row) => Number(row.typeId) === 1).length
  const totalValue = rows.reduce((sum, row) => sum + (Number.isFinite(Number(row.value)) ? Number(row.value) : 0), 0)
  return { activities: rows.length, incentives: rows.length - samples, samples, totalValue }
}
