import type { SheetItem } from './stockCountService.ts'

// The sheet narrowed by where a product is kept and how it is classed: each
// facet a product's own text, any value when none is chosen.
export type Facet = 'location' | 'manufacturer' | 'category' | 'department'
export type FacetChoice = Partial<Record<Facet, string>>

export const Facets: readonly [Facet, string][] = [
  ['location', 'Location'],
  ['manufacturer', 'Manufacturer'],
  ['category', 'Category'],
  ['department', 'Department'],
]

// The values a facet offers: those on the sheet, with `known` ones (the
// store's locations) even before anything is kept there.
export function facetValues(items: readonly Pick<SheetItem, Facet>[], facet: Facet, known: readonly string[] = []): string[] {
  const values = new Set([...known, ...items.map((item) => item[facet])].map((value) => value.trim()).filter((value) => value !== ''))
  return [...values].sort((first, second) => first.localeCompare(second))
}

export function inFacets(item: Pick<SheetItem, Facet>, choice: FacetChoice): boolean {
  return Facets.every(([facet]) => {
    const chosen = choice[facet]
    return chosen === undefined || chosen === '' || item[facet].trim() === chosen
  })
}
