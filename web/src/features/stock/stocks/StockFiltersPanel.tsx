import { DataPage } from '../../../kit/dataPage/index.ts'
import { Checkbox } from '../../../kit/Checkbox.tsx'
import type { TagChoices } from '../../../shared/customTags/tagChoices.ts'
import type { StockRow, StockStore } from '../../../shared/stock/stockList.ts'
import { AttributeFilter } from './AttributeFilter.tsx'
import { choicesOf, type Flag, type StockFilters } from './stockRows.ts'

interface Props {
  filters: StockFilters
  onChange: (filters: StockFilters) => void
  rows: readonly StockRow[]
  stores: readonly StockStore[]
  outlets: readonly { id: number; name: string }[]
  tags: TagChoices
  canSeeCost: boolean
  advanced: boolean
}

const FlagNames: readonly [Flag, string][] = [
  ['taxable', 'Taxable'],
  ['watched', 'Watched'],
  ['online', 'Online'],
  ['allowFractions', 'Allow fractions'],
  ['rawMaterial', 'Raw material'],
  ['produce', 'Produce'],
]

type TextFilter = 'minQty' | 'maxQty' | 'minReorder' | 'maxReorder' | 'minRate' | 'maxRate' | 'minValidity' | 'maxValidity' | 'minDaysLeft' | 'maxDaysLeft'

// The stock list's filter fields; each change applies at once.
export function StockFiltersPanel({ filters, onChange, rows, stores, outlets, tags, canSeeCost, advanced }: Props) {
  const set = (patch: Partial<StockFilters>) => { onChange({ ...filters, ...patch }) }
  const pick = (label: string, column: 'department' | 'category' | 'manufacturer' | 'lastSupplier' | 'impact' | 'demand') => (
    <DataPage.FilterGroup label={label}>
      <select className="kit-input" value={filters[column]} onChange={(event) => { set({ [column]: event.target.value }) }}>
        <option value="">All</option>
        {choicesOf(rows, column).map((value) => (
          <option key={value} value={value}>{value}</option>
        ))}
      </select>
    </DataPage.FilterGroup>
  )
  const range = (label: string, field: TextFilter) => (
    <DataPage.FilterGroup label={label}>
      <input className="kit-input" type="number" inputMode="decimal" value={filters[field]} onChange={(event) => { set({ [field]: event.target.value }) }} />
    </DataPage.FilterGroup>
  )
  const yesNo = (label: string, field: 'hasImage' | 'productDetails') => (
    <DataPage.FilterGroup label={label}>
      <select className="kit-input" value={filters[field]} onChange={(event) => { set({ [field]: event.target.value as StockFilters[typeof field] }) }}>
        <option value="">All</option>
        <option value="yes">Yes</option>
        <option value="no">No</option>
      </select>
    </DataPage.FilterGroup>
  )
  const qtyStores = filters.outletId === null ? stores : stores.filter((store) => store.outletId === filters.outletId)
  return (
    <>
      <DataPage.FilterGroup label="Outlet">
        <select
          className="kit-input"
          value={filters.outletId === null ? '' : String(filters.outletId)}
          onChange={(event) => { set({ outletId: event.target.value === '' ? null : Number(event.target.value), qtyStore: null }) }}
        >
          <option value="">All outlets</option>
          {outlets.map((outlet) => (
            <option key={outlet.id} value={outlet.id}>{outlet.name}</option>
          ))}
        </select>
      </DataPage.FilterGroup>
      <DataPage.FilterGroup label="Qty Store">
        <select className="kit-input" value={filters.qtyStore === null ? '' : String(filters.qtyStore)} onChange={(event) => { set({ qtyStore: event.target.value === '' ? null : Number(event.target.value) }) }}>
          <option value="">Total Qty</option>
          {qtyStores.map((store) => (
            <option key={store.storeId} value={store.storeId}>{store.name}</option>
          ))}
        </select>
      </DataPage.FilterGroup>
      {range('Min Qty', 'minQty')}
      {range('Max Qty', 'maxQty')}
      {pick('Department', 'department')}
      {pick('Category', 'category')}
      {pick('Manufacturer', 'manufacturer')}
      {pick('Last Supplier', 'lastSupplier')}
      <AttributeFilter choices={tags} chosen={filters.tagItems} onChange={(tagItems) => { set({ tagItems }) }} />
      {canSeeCost && (
        <DataPage.FilterGroup label="Pricing">
          <select className="kit-input" value={filters.pricing} onChange={(event) => { set({ pricing: event.target.value as StockFilters['pricing'] }) }}>
            <option value="">All</option>
            <option value="above">Price above cost</option>
            <option value="equal">Price equals cost</option>
            <option value="below">Price below cost</option>
          </select>
        </DataPage.FilterGroup>
      )}
      {yesNo('Has Image', 'hasImage')}
      {yesNo('Product Details', 'productDetails')}
      <DataPage.FilterGroup label="Duplicates (same name & code)">
        <Checkbox aria-label="Duplicates (same name & code)" checked={filters.duplicates} onChange={(event) => { set({ duplicates: event.target.checked }) }} />
      </DataPage.FilterGroup>
      <fieldset className="dp-filter-group span2">
        <legend>Flags</legend>
        {FlagNames.map(([flag, name]) => (
          <Checkbox
            key={flag}
            className="stock-flag"
            label={name}
            checked={filters.flags.includes(flag)}
            onChange={(event) => { set({ flags: event.target.checked ? [...filters.flags, flag] : filters.flags.filter((chosen) => chosen !== flag) }) }}
          />
        ))}
      </fieldset>
      {range('Min Reorder', 'minReorder')}
      {range('Max Reorder', 'maxReorder')}
      {range('Min Rate', 'minRate')}
      {range('Max Rate', 'maxRate')}
      {range('Min Validity (days)', 'minValidity')}
      {range('Max Validity (days)', 'maxValidity')}
      {advanced && (
        <>
          {range('Min Days Left', 'minDaysLeft')}
          {range('Max Days Left', 'maxDaysLeft')}
          {pick('Impact', 'impact')}
          {pick('Demand', 'demand')}
        </>
      )}
    </>
  )
}
