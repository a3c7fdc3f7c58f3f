import { useCallback, useMemo, useRef, useState } from 'react'
import { useQuery } from '@tanstack/react-query'
import { DataPage, type FilterChip } from '../../../kit/dataPage/index.ts'
import { toggledSelection } from '../../../kit/selection.ts'
import { useTypeToSearch } from '../../../kit/useTypeToSearch.ts'
import { useSteadyCallback } from '../../../kit/useSteadyCallback.ts'
import { datedCsvName, downloadBlob } from '../../../platform/export/csv.ts'
import { LocalStorageKey } from '../../../platform/storage/storageKeys.ts'
import { useTagChoices } from '../../../shared/customTags/tagChoices.ts'
import type { TagWithItems } from '../../../shared/customTags/tagRecords.ts'
import type { StockRow, StockStore } from '../../../shared/stock/stockList.ts'
import { useStockList } from '../../../shared/stock/stockQueries.ts'
import { chosenItemsText } from './attributeChoices.ts'
import type { StockCatalogue } from './stockCatalogue.ts'
import { readVisibleColumns, type OptionalColumn } from './stockColumns.ts'
import { stockCsv } from './stockCsv.ts'
import { StockFiltersPanel } from './StockFiltersPanel.tsx'
import { StockTitleActions } from './StockTitleActions.tsx'
import { NoFilters, filterStocks, outletStores, sortStocks, stockStats, tabRows, withoutAnalytics, type StockFilters, type StockSort, type StockTab } from './stockRows.ts'
import { useStockTableColumns } from './useStockTableColumns.ts'
import { storeStocksTable } from './storeStocksTable.ts'
import './stocks.css'
import { StockQueries } from '../stockQueries.ts'

interface Props {
  // Roles 187 or 250.
  canSeeCost: boolean
  catalogue: StockCatalogue
  // False while a product page covers the list: typed keys are not the list's.
  active: boolean
  // Opens a page of the stock list's product pages ("details/12", "create").
  onOpen: (path: string) => void
  initialTab?: StockTab
}

const storedColumns = (): OptionalColumn[] => {
  try {
    return readVisibleColumns(localStorage.getItem(LocalStorageKey.stocksVisibleColumns))
  } catch {
    return []
  }
}
const storeColumns = (columns: readonly OptionalColumn[]): void => {
  try {
    localStorage.setItem(LocalStorageKey.stocksVisibleColumns, JSON.stringify(columns))
  } catch {
    // Only not remembered.
  }
}

// The outlets among the list's stores, named from the business's outlets.
function useOutlets(stores: readonly StockStore[]) {
  const info = useQuery(StockQueries.cachedBusinessInfo())
  return useMemo(() => {
    const ids = [...new Set(stores.map((store) => store.outletId).filter((id) => id > 0))]
    return ids.map((id) => ({ id, name: info.data?.outlets?.find((outlet) => outlet.id === id)?.name ?? `Outlet ${String(id)}` }))
  }, [stores, info.data])
}

function chipsOf(filters: StockFilters, outlets: readonly { id: number; name: string }[], tags: readonly TagWithItems[]): FilterChip[] {
  const chips: FilterChip[] = []
  if (filters.search !== '') chips.push({ field: 'search', label: 'Search', value: filters.search })
  if (filters.outletId !== null) chips.push({ field: 'outletId', label: 'Outlet', value: outlets.find((outlet) => outlet.id === filters.outletId)?.name ?? String(filters.outletId) })
  for (const [field, label] of [['department', 'Department'], ['category', 'Category'], ['manufacturer', 'Manufacturer'], ['lastSupplier', 'Last Supplier']] as const) {
    if (filters[field] !== '') chips.push({ field, label, value: filters[field] })
  }
  if (filters.tagItems.length > 0) chips.push({ field: 'tagItems', label: 'Attribute', value: chosenItemsText(tags, filters.tagItems) })
  return chips
}

export function StoreStocksScreen({ canSeeCost, catalogue, active, onOpen, initialTab = 'all' }: Props) {
  const [advanced, setAdvanced] = useState(false)
  const list = useStockList(advanced)
  const [filters, setFilters] = useState<StockFilters>(NoFilters)
  const [tab, setTab] = useState<StockTab>(initialTab)
  const [sort, setSort] = useState<{ field: StockSort; direction: 'asc' | 'desc' }>({ field: 'name', direction: 'asc' })
  const [optional, setOptional] = useState<OptionalColumn[]>(storedColumns)
  const [filtersOpen, setFiltersOpen] = useState(false)
  const [selected, setSelected] = useState<ReadonlySet<number>>(new Set())
  const searchRef = useRef<HTMLInputElement>(null)
  useTypeToSearch(searchRef, { value: filters.search, enabled: active, onChange: (search) => { setFilters((current) => ({ ...current, search })) } })

  const rows = useMemo(() => list.data?.items ?? [], [list.data])
  const stores = useMemo(() => list.data?.stores ?? [], [list.data])
  const outlets = useOutlets(stores)
  const tagChoices = useTagChoices()
  const outlet = useMemo(() => (filters.outletId === null ? null : outletStores(stores, filters.outletId)), [stores, filters.outletId])
  const shownStores = outlet ?? stores
  // Sorted once per order, so a keystroke in the search only filters (a filter keeps the order).
  const sorted = useMemo(() => sortStocks(rows, sort.field, sort.direction, outlet), [rows, sort, outlet])
  const filtered = useMemo(() => filterStocks(sorted, filters, { outlet, canSeeCost: canSeeCost, advanced }), [sorted, filters, outlet, canSeeCost, advanced])
  const stats = stockStats(filtered, outlet)
  const shown = useMemo(() => tabRows(filtered, tab, outlet), [filtered, tab, outlet])

  const toggleColumn = (id: OptionalColumn) => {
    const next = optional.includes(id) ? optional.filter((column) => column !== id) : [...optional, id]
    setOptional(next)
    storeColumns(next)
  }
  const exportCsv = () => {
    const text = stockCsv(shown, { canSeeCost: canSeeCost, columns: optional, advanced, stores: shownStores, outlet })
    downloadBlob(datedCsvName('stocks'), text, 'text/csv;charset=utf-8')
  }
  const chosen = useMemo(() => rows.filter((row) => selected.has(row.productId)), [rows, selected])
  // Steady while the choice stays, so the rows' cells are made once per choice.
  const selection = useMemo(() => ({
    isOn: (row: StockRow) => selected.has(row.productId),
    toggle: (ids: readonly number[]) => { setSelected((current) => toggledSelection(current, ids)) },
  }), [selected])
  const open = useSteadyCallback(onOpen)
  const { RowActions } = catalogue
  const actions = useCallback((row: StockRow) => <RowActions row={row} stores={stores} onOpen={open} />, [RowActions, stores, open])
  const columns = useStockTableColumns({ canSeeCost, advanced, optional, stores: shownStores, outlet, shown, selection, actions })
  const filtersActive = JSON.stringify({ ...filters, search: '' }) !== JSON.stringify(NoFilters)
  const searching = filters.search !== '' || filtersActive

  return (
    <DataPage className="stock-list">
      <DataPage.StickyHeader>
        <DataPage.Title
          title="Store Stocks"
          actions={
            <StockTitleActions
              advanced={advanced}
              onAdvanced={() => { setAdvanced(!advanced); if (advanced) setFilters(withoutAnalytics) }}
              optional={optional}
              onToggleColumn={toggleColumn}
              canExport={shown.length > 0}
              onExport={exportCsv}
              onOpen={onOpen}
            />
          }
        />
        <DataPage.SearchBar
          value={filters.search}
          inputRef={searchRef}
          placeholder="Search description, code or tags..."
          onChange={(search) => { setFilters({ ...filters, search }) }}
          onFilterToggle={() => { setFiltersOpen(true) }}
          hasActiveFilters={filtersActive}
          sortButton={
            <select
              className="kit-input stock-sort"
              aria-label="Sort by"
              value={`${sort.field}:${sort.direction}`}
              onChange={(event) => {
                const [field, direction] = event.target.value.split(':') as [StockSort, 'asc' | 'desc']
                setSort({ field, direction })
              }}
            >
              {(['name', 'price', 'totalStocks', 'category', 'manufacturer'] as const).flatMap((field) =>
                (['asc', 'desc'] as const).map((direction) => (
                  <option key={`${field}:${direction}`} value={`${field}:${direction}`}>
                    {`${{ name: 'Name', price: 'Price', totalStocks: 'Quantity', category: 'Category', manufacturer: 'Manufacturer' }[field]} ${direction === 'asc' ? '↑' : '↓'}`}
                  </option>
                )),
              )}
            </select>
          }
        />
        <DataPage.FilterChips
          chips={chipsOf(filters, outlets, tagChoices.tags)}
          onRemove={(field) => { setFilters({ ...filters, [field]: NoFilters[field as keyof StockFilters], ...(field === 'outletId' ? { qtyStore: null } : {}) }) }}
          onClearAll={() => { setFilters(NoFilters) }}
        />
      </DataPage.StickyHeader>
      <DataPage.FilterDrawer isOpen={filtersOpen} onClose={() => { setFiltersOpen(false) }} hasActiveFilters={filtersActive} onClearFilters={() => { setFilters({ ...NoFilters, search: filters.search }) }} onApply={() => { setFiltersOpen(false) }}>
        <StockFiltersPanel filters={filters} onChange={setFilters} rows={rows} stores={stores} outlets={outlets} tags={tagChoices} canSeeCost={canSeeCost} advanced={advanced} />
      </DataPage.FilterDrawer>
      <DataPage.Stats
        stats={[
          { key: 'total', label: 'Total Products', value: stats.total },
          { key: 'out', label: 'Out of Stock', value: stats.out },
          { key: 'low', label: 'Low Stock', value: stats.low },
          { key: 'expiring', label: 'Expiring ≤30d', value: stats.expiring },
        ]}
      />
      <DataPage.Tabs
        ariaLabel="Stock state"
        activeKey={tab}
        onChange={(key) => { setTab(key as StockTab) }}
        tabs={[
          { key: 'all', label: 'All', count: stats.total },
          { key: 'out', label: 'Out of Stock', count: stats.out },
          { key: 'low', label: 'Low Stock', count: stats.low },
        ]}
      />
      {chosen.length > 0 && <catalogue.BulkBar selected={chosen} onDone={() => { setSelected(new Set()) }} />}
      <DataPage.Table
        columns={storeStocksTable(columns)}
        rows={shown}
        getRowKey={(row) => row.productId}
        sortField={sort.field}
        sortDirection={sort.direction}
        onSort={(field) => { setSort((current) => ({ field: field as StockSort, direction: current.field === field && current.direction === 'asc' ? 'desc' : 'asc' })) }}
        isLoading={list.isLoading}
        isError={list.isError}
        error={list.error}
        onRetry={() => void list.refetch()}
        emptyTitle="No stock records found"
        emptyDescription={searching ? 'Try adjusting your search or filters' : 'No products with stock information available'}
      />
    </DataPage>
  )
}
