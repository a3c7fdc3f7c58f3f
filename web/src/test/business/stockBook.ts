// The stock a business holds: one quantity per product and store, and the
// movements that brought each figure there. Every area of the fake that sells,
// buys, counts or moves stock reads and writes one book, so what one area does
// shows in every other, and in the reports of stock movements.

// What moved the stock, each with the movement types of the stock reports for
// stock coming in and going out.
const MovementTypes = {
  supply: { in: 0, out: 1 },
  use: { in: 3, out: 2 },
  sale: { in: 5, out: 4 },
  adjustment: { in: 6, out: 7 },
  transfer: { in: 8, out: 9 },
  production: { in: 14, out: 10 },
} as const

export type MovementKind = keyof typeof MovementTypes

export interface StockMovement {
  productId: number
  storeId: number
  // The stock reports' movement type.
  typeId: number
  // Signed: what came in is above 0.
  quantity: number
  at: number
  // Who made it, as the business names them ('' when the call named no one).
  staff: string
}

export interface StockBook {
  // Quantity by product id, then store id.
  quantities: Record<number, Record<number, number>>
  movements: StockMovement[]
  // Told of each product whose stock changed, for a reader that keeps its own
  // copy of the figure (the till's catalogue, which it fetches by change time).
  moved: (productId: number) => void
  now: () => number
}

export const stockBook = (quantities: Record<number, Record<number, number>> = {}): StockBook => ({ quantities, movements: [], moved: () => undefined, now: () => Date.now() })

// Stock figures carry at most 2 decimals: a fraction of a kilogram, never a float's dust.
const rounded = (value: number): number => Math.round(value * 100) / 100

// A product or store the book has never held has none.
const storesOf = (book: StockBook, productId: number): Readonly<Partial<Record<number, number>>> =>
  (book.quantities as Partial<StockBook['quantities']>)[productId] ?? {}

export const stockAt = (book: StockBook, productId: number, storeId: number): number => storesOf(book, productId)[storeId] ?? 0

export const totalStock = (book: StockBook, productId: number): number =>
  rounded(Object.values(storesOf(book, productId)).reduce<number>((sum, quantity) => sum + (quantity ?? 0), 0))

// A figure the business starts with, or one counted (by `countedBy`); a count's change is recorded as an adjustment.
export function setStock(book: StockBook, productId: number, storeId: number, quantity: number, countedBy: string | null = null): void {
  const change = rounded(quantity - stockAt(book, productId, storeId))
  const stores = (book.quantities[productId] ??= {})
  stores[storeId] = rounded(quantity)
  if (countedBy !== null && change !== 0) record(book, productId, storeId, change, 'adjustment', countedBy)
  book.moved(productId)
}

export const moveStock = (book: StockBook, productId: number, storeId: number, by: number, kind: MovementKind, staff = ''): void => {
  const stores = (book.quantities[productId] ??= {})
  stores[storeId] = rounded(stockAt(book, productId, storeId) + by)
  if (by !== 0) record(book, productId, storeId, rounded(by), kind, staff)
  book.moved(productId)
}

function record(book: StockBook, productId: number, storeId: number, quantity: number, kind: MovementKind, staff: string): void {
  const types = MovementTypes[kind]
  book.movements.push({ productId, storeId, typeId: quantity > 0 ? types.in : types.out, quantity, at: book.now(), staff })
}
