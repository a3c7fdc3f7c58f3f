import { StateLabels, type Transfer } from './transferRecord.ts'

// What the transfer list shows: the transfers of the period that pass the
// filters, grouped by one dimension for the summary, and the figures on top.

export type Direction = '' | 'from' | 'to'

export interface TransferFilter {
  from: Date
  to: Date
  direction: Direction
  // '' every status, '0' in transit, '1' completed.
  status: '' | '0' | '1'
  outlet: string
  store: string
  createdBy: string
  receivedBy: string
  department: string
  category: string
  manufacturer: string
  product: string
  search: string
}

export function defaultFilter(now: Date): TransferFilter {
  const from = new Date(now.getFullYear(), now.getMonth(), now.getDate() - 30, 0, 0, 0, 0)
  const to = new Date(now.getFullYear(), now.getMonth(), now.getDate(), 23, 59, 59, 999)
  return { from, to, direction: '', status: '', outlet: '', store: '', createdBy: '', receivedBy: '', department: '', category: '', manufacturer: '', product: '', search: '' }
}

const dayOf = (transfer: Transfer): Date | null => {
  if (transfer.enteredOn === null) return null
  const date = new Date(transfer.enteredOn)
  return Number.isNaN(date.getTime()) ? null : date
}

const sides = (direction: Direction, source: string, destination: string): string[] => (direction === 'from' ? [source] : direction === 'to' ? [destination] : [source, destination])
const completed = (transfer: Transfer): boolean => transfer.state === 'received'
const holds = (values: readonly string[], needle: string): boolean => values.some((value) => value.toLowerCase().includes(needle))

export function passes(transfer: Transfer, filter: TransferFilter): boolean {
  const day = dayOf(transfer)
  if (day !== null && (day < filter.from || day > filter.to)) return false
  if (filter.status === '1' && !completed(transfer)) return false
  if (filter.status === '0' && completed(transfer)) return false
  if (filter.outlet !== '' && !sides(filter.direction, transfer.fromOutletName, transfer.toOutletName).includes(filter.outlet)) return false
  if (filter.store !== '' && !sides(filter.direction, transfer.fromStore, transfer.toStore).includes(filter.store)) return false
  if (filter.createdBy !== '' && transfer.staff !== filter.createdBy) return false
  if (filter.receivedBy !== '' && transfer.receivedBy !== filter.receivedBy) return false
  const items = transfer.items
  if (filter.department !== '' && !items.some((item) => item.department === filter.department)) return false
  if (filter.category !== '' && !items.some((item) => item.category === filter.category)) return false
  if (filter.manufacturer !== '' && !items.some((item) => item.manufacturer === filter.manufacturer)) return false
  if (filter.product !== '' && !items.some((item) => item.description === filter.product)) return false
  const needle = filter.search.trim().toLowerCase()
  return needle === '' || holds([transfer.movementNo, transfer.fromStore, transfer.toStore, transfer.staff, transfer.receivedBy, ...items.map((item) => item.manufacturer)], needle)
}

// The choices each filter offers: the values the transfers carry.
export function filterChoices(transfers: readonly Transfer[]) {
  const of = (values: string[]) => [...new Set(values.filter((value) => value !== ''))].sort((a, b) => a.localeCompare(b))
  const items = transfers.flatMap((transfer) => transfer.items)
  return {
    outlets: of(transfers.flatMap((transfer) => [transfer.fromOutletName, transfer.toOutletName])),
    stores: of(transfers.flatMap((transfer) => [transfer.fromStore, transfer.toStore])),
    createdBy: of(transfers.map((transfer) => transfer.staff)),
    receivedBy: of(transfers.map((transfer) => transfer.receivedBy)),
    departments: of(items.map((item) => item.department)),
    categories: of(items.map((item) => item.category)),
    manufacturers: of(items.map((item) => item.manufacturer)),
    products: of(items.map((item) => item.description)),
  }
}

export type Dimension = 'fromStore' | 'toStore' | 'createdBy' | 'receivedBy' | 'status' | 'quarter' | 'day' | 'month' | 'week'

export const Dimensions: readonly { value: Dimension; label: string }[] = [
  { value: 'fromStore', label: 'Store (From)' },
  { value: 'toStore', label: 'Store (To)' },
  { value: 'createdBy', label: 'Staff (Created By)' },
  { value: 'receivedBy', label: 'Staff (Received By)' },
  { value: 'status', label: 'Status' },
  { value: 'quarter', label: 'Quarter' },
  { value: 'day', label: 'Date (Daily)' },
  { value: 'month', label: 'Month' },
  { value: 'week', label: 'Week' },
]

const Months = ['Jan', 'Feb', 'Mar', 'Apr', 'May', 'Jun', 'Jul', 'Aug', 'Sep', 'Oct', 'Nov', 'Dec']
const two = (value: number): string => String(value).padStart(2, '0')

// The ISO week: weeks start on Monday, the first holds the year's first Thursday.
export function isoWeek(date: Date): { year: number; week: number } {
  const day = new Date(Date.UTC(date.getFullYear(), date.getMonth(), date.getDate()))
  const weekday = day.getUTCDay() || 7
  day.setUTCDate(day.getUTCDate() + 4 - weekday)
  const yearStart = Date.UTC(day.getUTCFullYear(), 0, 1)
  return { year: day.getUTCFullYear(), week: Math.ceil(((day.getTime() - yearStart) / 86_400_000 + 1) / 7) }
}

// The group a transfer falls in: a key that sorts, and the label shown.
export function groupOf(transfer: Transfer, dimension: Dimension): { key: string; label: string } {
  const named = (value: string, none: string) => ({ key: value === '' ? '\uffff' : value.toLowerCase(), label: value === '' ? none : value })
  if (dimension === 'fromStore') return named(transfer.fromStore, 'Unknown store')
  if (dimension === 'toStore') return named(transfer.toStore, 'Unknown store')
  if (dimension === 'createdBy') return named(transfer.staff, 'Unknown staff')
  if (dimension === 'receivedBy') return named(transfer.receivedBy, 'Not received')
  if (dimension === 'status') return { key: transfer.state, label: StateLabels[transfer.state] }
  const date = dayOf(transfer)
  if (date === null) return { key: '\uffff', label: 'No date' }
  const year = date.getFullYear()
  const month = date.getMonth()
  if (dimension === 'quarter') return { key: `${String(year)}-${String(Math.floor(month / 3) + 1)}`, label: `Q${String(Math.floor(month / 3) + 1)} ${String(year)}` }
  if (dimension === 'month') return { key: `${String(year)}-${two(month + 1)}`, label: `${Months[month]} ${String(year)}` }
  if (dimension === 'week') {
    const week = isoWeek(date)
    return { key: `${String(week.year)}-W${two(week.week)}`, label: `Week ${String(week.week)}, ${String(week.year)}` }
  }
  return { key: `${String(year)}-${two(month + 1)}-${two(date.getDate())}`, label: `${two(date.getDate())} ${Months[month]} ${String(year)}` }
}

export interface TransferGroup {
  key: string
  label: string
  transfers: number
  inTransit: number
  completed: number
  totalValue: number
  members: Transfer[]
}

export function summarise(transfers: readonly Transfer[], dimension: Dimension): TransferGroup[] {
  const groups = new Map<string, TransferGroup>()
  for (const transfer of transfers) {
    const { key, label } = groupOf(transfer, dimension)
    const group = groups.get(key) ?? { key, label, transfers: 0, inTransit: 0, completed: 0, totalValue: 0, members: [] }
    group.transfers += 1
    if (completed(transfer)) group.completed += 1
    else group.inTransit += 1
    group.totalValue += transfer.totalValue
    group.members.push(transfer)
    groups.set(key, group)
  }
  return [...groups.values()].sort((a, b) => a.key.localeCompare(b.key))
}

export interface TransferStats {
  outflows: { count: number; value: number }
  inflows: { count: number; value: number }
  // Sent but not yet received.
  net: { count: number; value: number }
}

export function statsOf(transfers: readonly Transfer[]): TransferStats {
  const sum = (list: readonly Transfer[]) => list.reduce((total, transfer) => total + transfer.totalValue, 0)
  const received = transfers.filter(completed)
  return {
    outflows: { count: transfers.length, value: sum(transfers) },
    inflows: { count: received.length, value: sum(received) },
    net: { count: transfers.length - received.length, value: sum(transfers) - sum(received) },
  }
}
