import { textOf } from '../../platform/storage/storedRow.ts'

// Search over the catalogue held in memory, run on every keystroke: each
// product's searchable texts are lower-cased once when the list is loaded, and
// a search that extends the previous text looks only among its matches.

const SearchFields = ['code', 'barcode', 'manufacturer', 'genericName', 'productType', 'category'] as const
// Keeps a match from running across two fields.
const Separator = '\u0000'

type Searchable = Readonly<Record<string, unknown>>

export interface CatalogueSearch<Product> {
  search: (text: string) => Product[]
}

export function prepareCatalogueSearch<Product extends object>(products: readonly Product[]): CatalogueSearch<Product> {
  const haystacks = products.map((entry) => {
    const product = entry as Searchable
    return [textOf(product.description || product.name), ...SearchFields.map((field) => textOf(product[field]))].join(Separator).toLowerCase()
  })
  const all = products.map((_, index) => index)
  let lastNeedle = ''
  let lastHits = all
  return {
    search(text) {
      const needle = text.trim().toLowerCase()
      if (needle === '') {
        lastNeedle = ''
        lastHits = all
        return [...products]
      }
      const pool = lastNeedle !== '' && needle.startsWith(lastNeedle) ? lastHits : all
      const hits = pool.filter((index) => haystacks[index].includes(needle))
      lastNeedle = needle
      lastHits = hits
      return hits.map((index) => products[index])
    },
  }
}
