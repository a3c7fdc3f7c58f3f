import type { TillSale } from '../../test/tillSales.ts'
import type { FakeRow } from './fakeReportSums.ts'

// The choices the fake reports' filters offer and how the fake keeps a call's
// rows to them: an id the page sends back stands for the name its list gives
// it, and a row is kept when its member holds one of the chosen names.

export interface FakeOption {
  id: number
  name: string
}

export const Outlets = ['Harbour', 'Main Street']
export const Stores = ['Front Store', 'Back Store', 'Cold Room']
export const Staff = ['Ada Obi', 'Tunde Bello', 'Mary Eze']
export const Devices = ['Till 1', 'Till 2']

// The generated history's names first, then those only the till's sales carry, in the order they were first sold.
function named(history: readonly string[], sold: readonly (string | null)[], firstId = 1): FakeOption[] {
  const names = [...new Set([...history, ...sold.filter((name): name is string => name !== null && name !== '')])]
  return names.map((name, index) => ({ id: firstId + index, name }))
}

const fixed = (names: readonly string[]): FakeOption[] => names.map((name, index) => ({ id: index + 1, name }))

export function filterOptions(sales: readonly TillSale[]): Readonly<Record<string, readonly FakeOption[]>> {
  const lines = sales.flatMap((sale) => sale.lines)
  return {
    stores: named(Stores, sales.map((sale) => sale.storeName)),
    outlets: named(Outlets, sales.map((sale) => sale.outletName)),
    staff: named(Staff, sales.map((sale) => sale.cashierName)),
    devices: named(Devices, sales.map((sale) => sale.deviceName), 11),
    'transaction-types': fixed(['Sale', 'Refund']),
    transactors: fixed(['Bisi Foods']),
    categories: named(['Grocery', 'Drinks'], lines.map((line) => line.category)),
    departments: named(['Food'], lines.map((line) => line.department)),
    manufacturers: named(['Dangote'], lines.map((line) => line.manufacturer)),
  }
}

// Each list filter a report call may send: the list its ids come from and the row member it narrows.
const ListFilters: readonly { params: readonly string[]; list: string; field: string }[] = [
  { params: ['storeIds', 'storeId'], list: 'stores', field: 'store' },
  { params: ['outletIds', 'outletId'], list: 'outlets', field: 'outlet' },
  { params: ['staffIds', 'presellerId'], list: 'staff', field: 'staff' },
  { params: ['transactorIds', 'transactorId'], list: 'transactors', field: 'transactor' },
  { params: ['typeIds'], list: 'transaction-types', field: 'type' },
  { params: ['devices'], list: 'devices', field: 'pointOfSale' },
  { params: ['categoryIds', 'categoryId'], list: 'categories', field: 'category' },
  { params: ['departmentIds', 'departmentId'], list: 'departments', field: 'department' },
  { params: ['manufacturerIds', 'manufacturerId'], list: 'manufacturers', field: 'manufacturer' },
]

// The row member each summary grouping reads; a drill-down narrows by the same member.
const GroupFields: Readonly<Partial<Record<string, string>>> = { outlet: 'outlet', store: 'store', staff: 'staff', transactor: 'transactor', type: 'type', device: 'pointOfSale' }
export const groupField = (groupBy: string): string => GroupFields[groupBy] ?? 'store'

// The transaction types each transaction filter of the sales report keeps.
const TxTypes: Readonly<Partial<Record<string, readonly string[]>>> = {
  salesAndRefund: ['Sale', 'Refund'],
  salesOnly: ['Sale'],
  refundOnly: ['Refund'],
  transferOnly: ['Transfer'],
}

const textOf = (value: unknown): string => (typeof value === 'string' ? value : typeof value === 'number' ? String(value) : '')

type RowTest = (row: FakeRow) => boolean

function listTests(query: URLSearchParams, options: Readonly<Record<string, readonly FakeOption[]>>): RowTest[] {
  return ListFilters.flatMap(({ params, list, field }) =>
    params
      .map((param) => query.getAll(param).filter((id) => id !== ''))
      .filter((ids) => ids.length > 0)
      .map((ids): RowTest => {
        const names = ids.map((id) => options[list].find((option) => String(option.id) === id)?.name)
        return (row) => names.includes(textOf(row[field]))
      }),
  )
}

// The narrowing a call asks for beside the lists: a summary row's drill-down,
// the payment type of a payments row, the sales report's transaction filter
// and "Discounted" only. A grouping the fake does not know does not narrow.
function otherTests(query: URLSearchParams): RowTest[] {
  const tests: RowTest[] = []
  const drillField = GroupFields[query.get('filterField') ?? '']
  const drillValue = query.get('filterValue')
  if (drillField !== undefined && drillValue !== null) tests.push((row) => textOf(row[drillField]) === drillValue)
  const paymentType = query.get('typeId')
  if (paymentType !== null && paymentType !== '') tests.push((row) => textOf(row.paymentTypeId) === paymentType)
  const types = TxTypes[query.get('txFilter') ?? '']
  if (types !== undefined) tests.push((row) => types.includes(textOf(row.type)))
  if (query.get('discountedOnly') === 'true') tests.push((row) => typeof row.discount === 'number' && row.discount > 0)
  return tests
}

// Whether a row keeps to every filter of the call.
export function chosenRows(query: URLSearchParams, options: Readonly<Record<string, readonly FakeOption[]>>): RowTest {
  const tests = [...listTests(query, options), ...otherTests(query)]
  return (row) => tests.every((test) => test(row))
}
