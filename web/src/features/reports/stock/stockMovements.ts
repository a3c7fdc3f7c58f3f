import type { ReportRow } from '../services/reportPage.ts'

// One line of the stock movement table: the type id, the row key it fills,
// which side of the movement counts, its value key and its other name.
interface MovementType {
  typeId: number
  key: string
  side: 'totalIn' | 'totalOut'
  valueKey?: string
  alias?: string
  header: string
}

const I = 'totalIn' as const
const O = 'totalOut' as const

export const StockMovementTypes: readonly MovementType[] = [
  { typeId: 0, key: 'supply', side: I, valueKey: 'supplyValue', header: 'Supply' },
  { typeId: 1, key: 'supplyRefund', side: O, header: 'Supply Refund' },
  { typeId: 2, key: 'stockOut', side: O, header: 'Stock Out' },
  { typeId: 3, key: 'stockIn', side: I, header: 'Stock In' },
  { typeId: 4, key: 'sales', side: O, valueKey: 'salesValue', header: 'Sales' },
  { typeId: 5, key: 'salesRefund', side: I, alias: 'refund', header: 'Sales Refund' },
  { typeId: 6, key: 'adjustIn', side: I, header: 'Adj In' },
  { typeId: 7, key: 'adjustOut', side: O, header: 'Adj Out' },
  { typeId: 8, key: 'transferIn', side: I, alias: 'storeTransferIn', header: 'Str Tr In' },
  { typeId: 9, key: 'transferOut', side: O, alias: 'storeTransferOut', header: 'Str Tr Out' },
  { typeId: 10, key: 'productionOut', side: O, header: 'Production Out' },
  { typeId: 11, key: 'serviceOut', side: O, header: 'Service Out' },
  { typeId: 12, key: 'incentiveIn', side: I, header: 'Incentive In' },
  { typeId: 13, key: 'incentiveOut', side: O, header: 'Incentive Out' },
  { typeId: 14, key: 'productionIn', side: I, header: 'Production In' },
  { typeId: 15, key: 'packingIn', side: I, header: 'Packing In' },
  { typeId: 16, key: 'packingOut', side: O, header: 'Packing Out' },
  { typeId: 17, key: 'unpackingIn', side: I, header: 'Unpacking In' },
  { typeId: 18, key: 'unpackingOut', side: O, header: 'Unpacking Out' },
  { typeId: 19, key: 'giftOut', side: O, header: 'Gift Out' },
  { typeId: 20, key: 'giftIn', side: I, header: 'Gift In' },
  { typeId: 21, key: 'serviceIn', side: I, header: 'Service In' },
  { typeId: 22, key: 'comboOut', side: O, header: 'Combo Out' },
  { typeId: 23, key: 'comboIn', side: I, header: 'Combo In' },
  { typeId: 24, key: 'forwardingBalance', side: I, header: 'Forwarding Bal' },
  { typeId: 25, key: 'samplesIn', side: I, header: 'Samples In' },
  { typeId: 26, key: 'samplesOut', side: O, header: 'Samples Out' },
]

const ByType = new Map(StockMovementTypes.map((type) => [type.typeId, type]))
const LeadingTypes = [6, 7, 19, 4, 5, 8, 9, 0]

// The movement columns in their order: the leading types, then the others by id; an alias is the column key.
export const MovementColumns: readonly { key: string; header: string }[] = [
  ...LeadingTypes.map((id) => ByType.get(id)),
  ...StockMovementTypes.filter((type) => !LeadingTypes.includes(type.typeId)),
]
  .filter((type) => type !== undefined)
  .map((type) => ({ key: type.alias ?? type.key, header: type.header }))

export interface Movement {
  typeId: number
  totalIn: number
  totalOut: number
  totalValue: number
  isOut: boolean
  quantity: number
}

export interface ProductRow extends ReportRow {
  movementByType: Record<number, Movement>
  additionalMovements: Movement[]
}

const num = (value: unknown): number => {
  const number = typeof value === 'number' ? value : typeof value === 'string' && value.trim() !== '' ? Number(value) : NaN
  return Number.isFinite(number) ? number : 0
}

const movementOf = (value: unknown): Movement | null => {
  if (typeof value !== 'object' || value === null) return null
  const raw = value as Record<string, unknown>
  const typeId = num(raw.typeId)
  const type = ByType.get(typeId)
  const totalIn = num(raw.totalIn)
  const totalOut = num(raw.totalOut)
  return { typeId, totalIn, totalOut, totalValue: num(raw.totalValue), isOut: raw.isOut === true, quantity: type ? (type.side === 'totalIn' ? totalIn : totalOut) : totalIn + totalOut }
}

// A product row of the report with a column per known movement and the unknown ones apart.
export function mapProductRow(row: ReportRow): ProductRow {
  const movements = (Array.isArray(row.movements) ? row.movements : []).map(movementOf).filter((movement) => movement !== null)
  const mapped: ProductRow = { ...row, movementByType: {}, additionalMovements: [] }
  for (const movement of movements) {
    const type = ByType.get(movement.typeId)
    if (!type) {
      mapped.additionalMovements.push(movement)
      continue
    }
    mapped.movementByType[movement.typeId] = movement
    mapped[type.key] = movement.quantity
    if (type.alias) mapped[type.alias] = movement.quantity
    if (type.valueKey) mapped[type.valueKey] = movement.totalValue
  }
  mapped.additionalMovements.sort((a, b) => a.typeId - b.typeId)
  return mapped
}

export interface MovementTotals {
  inflowUnits: number
  outflowUnits: number
  inflowValue: number
  outflowValue: number
  transferInUnits: number
  transferInValue: number
  transferOutUnits: number
  transferOutValue: number
  adjustInUnits: number
  adjustOutUnits: number
  othersUnits: number
}

const NotOthers = new Set([0, 4, 6, 7, 8, 9, 19])

export function movementTotals(row: ProductRow): MovementTotals {
  const all = [...Object.values(row.movementByType), ...row.additionalMovements]
  const sum = (pick: (movement: Movement) => number, movements: readonly Movement[] = all) => movements.reduce((total, movement) => total + pick(movement), 0)
  const of = (typeId: number) => row.movementByType[typeId] as Movement | undefined
  return {
    inflowUnits: sum((movement) => movement.totalIn),
    outflowUnits: sum((movement) => movement.totalOut),
    inflowValue: sum((movement) => movement.totalValue, all.filter((movement) => !movement.isOut)),
    outflowValue: sum((movement) => movement.totalValue, all.filter((movement) => movement.isOut)),
    transferInUnits: of(8)?.totalIn ?? 0,
    transferInValue: of(8)?.totalValue ?? 0,
    transferOutUnits: of(9)?.totalOut ?? 0,
    transferOutValue: of(9)?.totalValue ?? 0,
    adjustInUnits: of(6)?.totalIn ?? 0,
    adjustOutUnits: of(7)?.totalOut ?? 0,
    othersUnits: sum((movement) => Math.abs(movement.totalIn) + Math.abs(movement.totalOut), all.filter((movement) => !NotOthers.has(movement.typeId))),
  }
}

const ActivityKeys = [
  'supply', 'supplyRefund', 'stockIn', 'stockOut', 'sales', 'salesRefund', 'adjustIn', 'adjustOut', 'refund', 'transferIn', 'transferOut',
  'storeTransferIn', 'storeTransferOut', 'productionIn', 'productionOut', 'serviceIn', 'serviceOut', 'incentiveIn', 'incentiveOut', 'packingIn',
  'packingOut', 'unpackingIn', 'unpackingOut', 'giftIn', 'giftOut', 'comboIn', 'comboOut', 'samplesIn', 'samplesOut', 'forwardingBalance',
]

export const hasActivity = (row: ProductRow): boolean =>
  ActivityKeys.some((key) => num(row[key]) !== 0) || row.additionalMovements.some((movement) => movement.totalIn !== 0 || movement.totalOut !== 0)

export type BreakdownKind = 'inflows' | 'outflows' | 'netFlows' | 'adjustIn' | 'adjustOut' | 'others'

const costPrice = (row: ProductRow) => num(row.costPrice)

// Each breakdown's columns (header and row key) and its row total in units and value.
export const Breakdowns: Record<BreakdownKind, { title: string; columns: readonly [string, string][]; total: (row: ProductRow, totals: MovementTotals) => { units: number; value: number } }> = {
  inflows: {
    title: 'Inflows',
    columns: [['Supply', 'supply'], ['Tr In', 'transferIn'], ['Refund', 'salesRefund'], ['Adj In', 'adjustIn']],
    total: (_row, totals) => ({ units: totals.inflowUnits, value: totals.inflowValue }),
  },
  outflows: {
    title: 'Outflows',
    columns: [['Sales', 'sales'], ['Tr Out', 'transferOut'], ['Adj Out', 'adjustOut'], ['Gift Out', 'giftOut']],
    total: (_row, totals) => ({ units: totals.outflowUnits, value: totals.outflowValue }),
  },
  netFlows: {
    title: 'Net Transfers',
    columns: [['Tr In', 'transferIn'], ['Tr Out', 'transferOut']],
    total: (_row, totals) => ({ units: totals.transferInUnits - totals.transferOutUnits, value: totals.transferInValue - totals.transferOutValue }),
  },
  adjustIn: { title: 'Adjust In', columns: [['Adj In', 'adjustIn']], total: (row, totals) => ({ units: totals.adjustInUnits, value: totals.adjustInUnits * costPrice(row) }) },
  adjustOut: { title: 'Adjust Out', columns: [['Adj Out', 'adjustOut']], total: (row, totals) => ({ units: totals.adjustOutUnits, value: totals.adjustOutUnits * costPrice(row) }) },
  others: {
    title: 'Others',
    columns: [
      ['Prod In', 'productionIn'], ['Prod Out', 'productionOut'], ['Svc In', 'serviceIn'], ['Svc Out', 'serviceOut'], ['Inc In', 'incentiveIn'],
      ['Inc Out', 'incentiveOut'], ['Pack In', 'packingIn'], ['Pack Out', 'packingOut'], ['Unpk In', 'unpackingIn'], ['Unpk Out', 'unpackingOut'],
      ['Gift In', 'giftIn'], ['Combo In', 'comboIn'], ['Combo Out', 'comboOut'], ['Smpl In', 'samplesIn'], ['Smpl Out', 'samplesOut'],
      ['Stk In', 'stockIn'], ['Stk Out', 'stockOut'], ['Sale Ref', 'salesRefund'], ['Sply Ref', 'supplyRefund'], ['Fwd Bal', 'forwardingBalance'],
    ],
    total: (row, totals) => ({ units: totals.othersUnits, value: totals.othersUnits * costPrice(row) }),
  },
}

// The rows of a breakdown: those with a non-zero total, the largest (by absolute total) first.
export function breakdownRows(rows: readonly ProductRow[], kind: BreakdownKind): { row: ProductRow; units: number; value: number }[] {
  return rows
    .map((row) => ({ row, ...Breakdowns[kind].total(row, movementTotals(row)) }))
    .filter((entry) => entry.units !== 0)
    .sort((a, b) => Math.abs(b.units) - Math.abs(a.units))
}

export const unitsOf = (row: ProductRow, key: string): number => (key === 'forwardingBalance' ? Math.abs(num(row[key])) : num(row[key]))
export { num as stockNumber }

// A text or number member as shown text; anything else is empty.
export const stockText = (...values: unknown[]): string => {
  for (const value of values) {
    if (typeof value === 'string' && value !== '') return value
    if (typeof value === 'number') return String(value)
  }
  return ''
}
