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

// The sheet narrowed by quantities: the least and the most of a product's
// initial, count-start and counted quantity, each bound blank for none.
export type Measure = 'initialStock' | 'currentStock' | 'counted'
export type QuantityRanges = Partial<Record<Measure, { min?: string; max?: string }>>

export const Measures: readonly [Measure, string][] = [
  ['initialStock', 'Initial'],
  ['currentStock', 'Current (first count)'],
  ['counted', 'Counted'],
]

const bound = (text: string | undefined): number | null => (text === undefined || text.trim() === '' || !Number.isFinite(Number(text)) ? null : Number(text))

// A product not yet counted has no counted quantity to fall within a range.
export function inRanges(item: Pick<SheetItem, Measure>, ranges: QuantityRanges): boolean {
  return Measures.every(([measure]) => {
    const low = bound(ranges[measure]?.min)
    const high = bound(ranges[measure]?.max)
    if (low === null && high === null) return true
    const value = item[measure]
    return value !== null && (low === null || value >= low) && (high === null || value <= high)
  })
}
