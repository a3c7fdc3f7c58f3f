import { DataPage } from '../../kit/dataPage/index.ts'
import { Checkbox } from '../../kit/Checkbox.tsx'
import type { Classification } from './productRecords.ts'
import type { TagWithItems } from './tagRecords.ts'
import { FlagFilters, type ProductFilters } from './productList.ts'

interface Props {
  filters: ProductFilters
  onChange: (filters: ProductFilters) => void
  categories: readonly Classification[]
  manufacturers: readonly Classification[]
  departments: readonly Classification[]
  tags: readonly TagWithItems[]
}

const toggled = (list: readonly number[], id: number): number[] => (list.includes(id) ? list.filter((entry) => entry !== id) : [...list, id])

// The filter drawer's fields; every change applies at once.
export function ProductFiltersPanel({ filters, onChange, categories, manufacturers, departments, tags }: Props) {
  const set = (patch: Partial<ProductFilters>) => {
    onChange({ ...filters, ...patch })
  }
  return (
    <>
      <DataPage.FilterChoices label="Category" options={categories} chosen={filters.categoryIds} onToggle={(id) => { set({ categoryIds: toggled(filters.categoryIds, id) }) }} />
      <DataPage.FilterChoices label="Manufacturer" options={manufacturers} chosen={filters.manufacturerIds} onToggle={(id) => { set({ manufacturerIds: toggled(filters.manufacturerIds, id) }) }} />
      <DataPage.FilterChoices label="Department" options={departments} chosen={filters.departmentIds} onToggle={(id) => { set({ departmentIds: toggled(filters.departmentIds, id) }) }} />
      {tags.map((tag) => (
        <DataPage.FilterChoices
          key={tag.id}
          label={<>Attribute: <bdi>{tag.description}</bdi></>}
          options={tag.items.map((item) => ({ id: item.id, name: item.description }))}
          chosen={filters.tagItemIds}
          onToggle={(id) => { set({ tagItemIds: toggled(filters.tagItemIds, id) }) }}
        />
      ))}
      <DataPage.FilterGroup label="Flags">
        <div className="catalogue-choices">
          {FlagFilters.map((flag) => (
            <Checkbox
              key={flag.key}
              label={flag.label}
              checked={filters.flags.includes(flag.key)}
              onChange={() => {
                set({ flags: filters.flags.includes(flag.key) ? filters.flags.filter((key) => key !== flag.key) : [...filters.flags, flag.key] })
              }}
            />
          ))}
        </div>
      </DataPage.FilterGroup>
      <DataPage.FilterGroup label="Pricing">
        <select value={filters.pricing} onChange={(event) => { set({ pricing: event.target.value as ProductFilters['pricing'] }) }}>
          <option value="">Any</option>
          <option value="above">Price &gt; Cost</option>
          <option value="equal">Price = Cost</option>
          <option value="below">Price &lt; Cost</option>
        </select>
      </DataPage.FilterGroup>
      <DataPage.FilterGroup label="Duplicates (same name & code)">
        <select value={filters.duplicates} onChange={(event) => { set({ duplicates: event.target.value as ProductFilters['duplicates'] }) }}>
          <option value="">Show all</option>
          <option value="only">Duplicates only</option>
          <option value="hide">Hide duplicates</option>
        </select>
      </DataPage.FilterGroup>
      {(
        [
          ['images', 'Images', 'With images', 'Without images'],
          ['details', 'Product details', 'With details', 'Without details'],
          ['universalLink', 'Universal link', 'Linked', 'Not linked'],
        ] as const
      ).map(([key, label, withText, withoutText]) => (
        <DataPage.FilterGroup key={key} label={label}>
          <select value={filters[key]} onChange={(event) => { set({ [key]: event.target.value }) }}>
            <option value="">Any</option>
            <option value="with">{withText}</option>
            <option value="without">{withoutText}</option>
          </select>
        </DataPage.FilterGroup>
      ))}
      <DataPage.FilterGroup label="Minimum validity (days)">
        <input type="number" min={0} value={filters.minValidity} onChange={(event) => { set({ minValidity: event.target.value }) }} />
      </DataPage.FilterGroup>
      <DataPage.FilterGroup label="Maximum validity (days)">
        <input type="number" min={0} value={filters.maxValidity} onChange={(event) => { set({ maxValidity: event.target.value }) }} />
      </DataPage.FilterGroup>
    </>
  )
}
