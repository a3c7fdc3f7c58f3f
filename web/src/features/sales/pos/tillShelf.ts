import { useMemo } from 'react'
import { filterCatalogue, sortProducts, type CatalogueFilter, type SortId } from '../cart/index.ts'
import { prepareCatalogueSearch, type CatalogueSearch } from '../catalogueSearch.ts'
import type { SalesProduct } from '../salesProduct.ts'

// The products the till shows: the catalogue filtered by category and stock,
// in the chosen order, then searched on every keystroke.

export interface ShelfChoice extends CatalogueFilter {
  sort: SortId
}

export function arrangeShelf(products: readonly SalesProduct[], choice: ShelfChoice): SalesProduct[] {
  return sortProducts(filterCatalogue(products, choice), choice.sort)
}

export function useTillShelf(products: readonly SalesProduct[], { category, inStockOnly, sort }: ShelfChoice, text: string): SalesProduct[] {
  // The filtered, ordered list and its prepared search change only with the
  // catalogue or the choice, never with a keystroke.
  const search: CatalogueSearch<SalesProduct> = useMemo(
    () => prepareCatalogueSearch(arrangeShelf(products, { category, inStockOnly, sort })),
    [products, category, inStockOnly, sort],
  )
  return useMemo(() => search.search(text), [search, text])
}
