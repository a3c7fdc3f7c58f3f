import { useQuery } from '@tanstack/react-query'
import { rowLabel } from '../../../shared/inventoryOperations/rowRules.ts'
import { Facets, facetValues, Measures, type FacetChoice, type QuantityRanges } from './countFacets.ts'
import { CountQueries } from './countQueries.ts'
import type { CountFilter } from './countRules.ts'
import type { SheetItem } from './stockCountService.ts'

const Statuses: readonly [CountFilter, string][] = [
  ['', 'All products'],
  ['counted', 'Counted'],
  ['uncounted', 'Uncounted'],
  ['adjusted', 'Adjusted'],
  ['matched', 'Matched'],
  ['unmatched', 'Unmatched'],
  ['higher', 'Higher'],
  ['lower', 'Lower'],
  ['changed', 'Stock changed while counting'],
]

// The sheet's filters: count status, the location, manufacturer, category
// and department products are kept under, and their quantities' ranges.
export function CountFilters({ sessionId, items, filter, onFilter, facets, onFacets, ranges, onRanges }: {
  sessionId: number
  items: readonly SheetItem[]
  filter: CountFilter
  onFilter: (filter: CountFilter) => void
  facets: FacetChoice
  onFacets: (facets: FacetChoice) => void
  ranges: QuantityRanges
  onRanges: (ranges: QuantityRanges) => void
}) {
  const locations = useQuery(CountQueries.locations(sessionId))
  const known = (locations.data ?? []).map(rowLabel)
  return (
    <div className="count-filters">
      <label className="kit-field count-filter">
        <span className="kit-field__label">Count status</span>
        <select className="kit-input" value={filter} onChange={(event) => { onFilter(event.target.value as CountFilter) }}>
          {Statuses.map(([value, name]) => (
            <option key={value} value={value}>{name}</option>
          ))}
        </select>
      </label>
      {Facets.map(([facet, name]) => (
        <label key={facet} className="kit-field count-filter">
          <span className="kit-field__label">{name}</span>
          <select className="kit-input" value={facets[facet] ?? ''} onChange={(event) => { onFacets({ ...facets, [facet]: event.target.value }) }}>
            <option value="">{`Every ${name.toLowerCase()}`}</option>
            {facetValues(items, facet, facet === 'location' ? known : []).map((value) => (
              <option key={value} value={value}>{value}</option>
            ))}
          </select>
        </label>
      ))}
      {Measures.flatMap(([measure, name]) =>
        (['min', 'max'] as const).map((end) => (
          <label key={`${measure}-${end}`} className="kit-field count-filter">
            <span className="kit-field__label">{`${end === 'min' ? 'Min' : 'Max'} ${name}`}</span>
            <input
              className="kit-input"
              type="number"
              inputMode="decimal"
              value={ranges[measure]?.[end] ?? ''}
              onChange={(event) => { onRanges({ ...ranges, [measure]: { ...ranges[measure], [end]: event.target.value } }) }}
            />
          </label>
        )),
      )}
    </div>
  )
}
