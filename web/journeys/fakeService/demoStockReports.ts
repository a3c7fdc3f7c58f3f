import { stockAt, type StockBook, type StockMovement } from '../../src/test/business/stockBook.ts'
import type { FakeRow } from '../../src/features/reports/fakeReportSums.ts'
import type { DemoRecords } from './demoRecords.ts'
import type { DemoStore } from './demoStock.ts'

// The demonstration business's stock reports, from the movements its stock
// book recorded: each product's activity in each store over a period (its
// opening and closing figures, and what moved it by type), a product's
// movements one by one, its adjustments, and its history.

// The stock reports' names of the movement types the book records.
const TypeNames: Readonly<Record<number, string>> = {
  0: 'Supply',
  1: 'Supply Refund',
  2: 'Stock Out',
  3: 'Stock In',
  4: 'Sales',
  5: 'Sales Refund',
  6: 'Adj In',
  7: 'Adj Out',
  8: 'Str Tr In',
  9: 'Str Tr Out',
  10: 'Production Out',
  14: 'Production In',
}

// Sales and their refunds are valued at the selling price, every other movement at cost.
const AtSellingPrice = new Set([4, 5])

// A stock summary's bounds (`startDate`, `endDate`) or a report's (`from`, `to`), to the second; an unreadable one does not narrow.
function periodOf(query: URLSearchParams): { start: number; end: number } {
  const at = (names: string[]) => Date.parse(names.map((name) => query.get(name) ?? '').find((value) => value !== '') ?? '')
  const start = at(['startDate', 'from'])
  const end = at(['endDate', 'to'])
  const endsOnDay = /^\d{4}-\d\d-\d\d$/.test(query.get('endDate') ?? query.get('to') ?? '')
  return { start: Number.isNaN(start) ? -Infinity : start, end: Number.isNaN(end) ? Infinity : end + (endsOnDay ? 86_400_000 : 1000) }
}

interface Place {
  book: StockBook
  details: Record<number, Record<string, unknown>>
  stores: readonly DemoStore[]
}

const placeOf = (service: DemoRecords, stores: readonly DemoStore[]): Place => ({ book: service.screens.catalogue.stock.book, details: service.screens.catalogue.stock.details, stores })

// A product the catalogue no longer describes is told of by its figures alone.
const detailOf = (place: Place, productId: number): Record<string, unknown> => (place.details as Partial<Place['details']>)[productId] ?? {}

const priceOf = (place: Place, productId: number, typeId: number): number => Number(detailOf(place, productId)[AtSellingPrice.has(typeId) ? 'price' : 'cost']) || 0

// What the product and its store are called, as every stock row names them.
function named(place: Place, productId: number, storeId: number): FakeRow {
  const detail = detailOf(place, productId)
  const store = place.stores.find((candidate) => candidate.id === storeId)
  return { productId, code: detail.code, description: detail.description, category: detail.category, department: detail.department, manufacturer: detail.manufacturer, unit: detail.unit, store: store?.name ?? '', storeId, outlet: store?.outletName ?? '' }
}

const sum = (movements: readonly StockMovement[]): number => Math.round(movements.reduce((total, movement) => total + movement.quantity, 0) * 100) / 100

// Each product in each store the book has held, with what moved it in the period by type.
function productActivity(place: Place, query: URLSearchParams): FakeRow[] {
  const { start, end } = periodOf(query)
  const search = (query.get('searchTerm') ?? '').toLowerCase()
  return Object.entries(place.book.quantities).flatMap(([id, byStore]) =>
    Object.keys(byStore).map(Number).flatMap((storeId) => {
      const productId = Number(id)
      const own = place.book.movements.filter((movement) => movement.productId === productId && movement.storeId === storeId)
      const inPeriod = own.filter((movement) => movement.at >= start && movement.at < end)
      const closing = Math.round((stockAt(place.book, productId, storeId) - sum(own.filter((movement) => movement.at >= end))) * 100) / 100
      const movements = [...new Set(inPeriod.map((movement) => movement.typeId))].sort((a, b) => a - b).map((typeId) => {
        const typed = inPeriod.filter((movement) => movement.typeId === typeId)
        const totalIn = sum(typed.filter((movement) => movement.quantity > 0))
        const totalOut = Math.abs(sum(typed.filter((movement) => movement.quantity < 0)))
        return { typeId, totalIn, totalOut, totalValue: Math.round((totalIn + totalOut) * priceOf(place, productId, typeId) * 100) / 100, isOut: totalOut > 0 }
      })
      const row: FakeRow = { ...named(place, productId, storeId), costPrice: priceOf(place, productId, 0), sellingPrice: priceOf(place, productId, 4), openingBalance: Math.round((closing - sum(inPeriod)) * 100) / 100, closingBalance: closing, movements }
      return search === '' || `${String(row.code)} ${String(row.description)}`.toLowerCase().includes(search) ? [row] : []
    }),
  )
}

// Each movement in the period, newest last, with the figure it left the product at over its stores.
function movementRows(place: Place, query: URLSearchParams): FakeRow[] {
  const { start, end } = periodOf(query)
  const productId = Number(query.get('productId') ?? Number.NaN)
  const chosen = place.book.movements.filter((movement) => Number.isNaN(productId) || movement.productId === productId)
  return chosen.flatMap((movement, index) => {
    if (movement.at < start || movement.at >= end) return []
    const held = Object.values(place.book.quantities[movement.productId] ?? {}).reduce((total, quantity) => total + quantity, 0)
    const after = chosen.slice(index + 1).filter((later) => later.productId === movement.productId)
    const quantityIn = movement.quantity > 0 ? movement.quantity : 0
    const quantityOut = movement.quantity < 0 ? -movement.quantity : 0
    const price = priceOf(place, movement.productId, movement.typeId)
    return [{
      ...named(place, movement.productId, movement.storeId),
      id: index + 1,
      date: new Date(movement.at).toISOString(),
      reference: `MV-${String(index + 1)}`,
      type: TypeNames[movement.typeId] ?? '',
      quantityIn,
      quantityOut,
      stockIn: quantityIn,
      stockOut: quantityOut,
      balance: Math.round((held - sum(after)) * 100) / 100,
      quantity: Math.round((held - sum(after)) * 100) / 100,
      staff: movement.staff,
      status: 'Posted',
      value: Math.round(Math.abs(movement.quantity) * price * 100) / 100,
      amount: Math.round(Math.abs(movement.quantity) * price * 100) / 100,
    }]
  })
}

// Each product in each store with its figure now and all that has come in and gone out of it.
function stockReport(place: Place): FakeRow[] {
  return productActivity(place, new URLSearchParams()).map((row, index) => {
    const movements = row.movements as { totalIn: number; totalOut: number }[]
    return { ...row, id: index + 1, quantity: row.closingBalance, stockIn: movements.reduce((total, movement) => total + movement.totalIn, 0), stockOut: movements.reduce((total, movement) => total + movement.totalOut, 0) }
  })
}

export function stockReports(service: DemoRecords, stores: readonly DemoStore[]): Record<string, (query: URLSearchParams) => FakeRow[]> {
  const place = () => placeOf(service, stores)
  return {
    'stock-products': (query) => productActivity(place(), query),
    'stock-transactions': (query) => movementRows(place(), query),
    'inventory-stock-adjustments': (query) => movementRows(place(), query).filter((row) => row.type === 'Adj In' || row.type === 'Adj Out'),
    'inventory-stock-history': (query) => movementRows(place(), query),
    'inventory-inventory-tracker': (query) => movementRows(place(), query),
    'inventory-stock-report': () => stockReport(place()),
  }
}
