// The stock a business holds: one quantity per product and store. Every area
// of the fake that sells, buys, counts or moves stock reads and writes one
// book, so what one area does shows in every other.

export interface StockBook {
  // Quantity by product id, then store id.
  quantities: Record<number, Record<number, number>>
  // Told of each product whose stock changed, for a reader that keeps its own
  // copy of the figure (the till's catalogue, which it fetches by change time).
  moved: (productId: number) => void
}

export const stockBook = (quantities: Record<number, Record<number, number>> = {}): StockBook => ({ quantities, moved: () => undefined })

// Stock figures carry at most 2 decimals: a fraction of a kilogram, never a float's dust.
const rounded = (value: number): number => Math.round(value * 100) / 100

// A product or store the book has never held has none.
const storesOf = (book: StockBook, productId: number): Readonly<Partial<Record<number, number>>> =>
  (book.quantities as Partial<StockBook['quantities']>)[productId] ?? {}

export const stockAt = (book: StockBook, productId: number, storeId: number): number => storesOf(book, productId)[storeId] ?? 0

export const totalStock = (book: StockBook, productId: number): number =>
  rounded(Object.values(storesOf(book, productId)).reduce<number>((sum, quantity) => sum + (quantity ?? 0), 0))

export function setStock(book: StockBook, productId: number, storeId: number, quantity: number): void {
  const stores = (book.quantities[productId] ??= {})
  stores[storeId] = rounded(quantity)
  book.moved(productId)
}

export const moveStock = (book: StockBook, productId: number, storeId: number, by: number): void => {
  setStock(book, productId, storeId, stockAt(book, productId, storeId) + by)
}
