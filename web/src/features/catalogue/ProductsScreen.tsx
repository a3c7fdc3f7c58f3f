import { useMemo, useRef, useState } from 'react'
import { Download, Plus } from 'lucide-react'
import { Button } from '../../kit/Button.tsx'
import { DataPage, type DataColumn } from '../../kit/dataPage/index.ts'
import { Menu, MenuItem } from '../../kit/Menu.tsx'
import { RoleTabs } from '../../kit/RoleTabs.tsx'
import { useIncrementalRows } from '../../kit/useIncrementalRows.ts'
import { useRoleTabs, type GatedTab } from '../../kit/useRoleTabs.ts'
import { useTypeToSearch } from '../../kit/useTypeToSearch.ts'
import { describeError } from '../../platform/api/describeError.ts'
import { downloadCsv } from '../../platform/export/csv.ts'
import { AddressThumb } from './AddressThumb.tsx'
import { BrandEditorDialog } from './BrandEditorDialog.tsx'
import { useBrandDefaultImageMap } from './brandQueries.ts'
import { BulkBar } from './BulkBar.tsx'
import { PrintLabelsDialog } from './labels/PrintLabelsDialog.tsx'
import { OptionalColumns, optionalCell, readVisibleColumns, writeVisibleColumns, type OptionalColumnKey } from './productColumns.tsx'
import { catalogueLists, filterGrouped, filterProducts, nextSort, NoFilters, ProductsCsvName, productsCsvRows, sortRows, type CatalogueRow, type ProductFilters, type Sort, type SortKey } from './productList.ts'
import { ProductFiltersPanel } from './ProductFiltersPanel.tsx'
import { useTagChoices } from './choiceQueries.ts'
import { useClassification, useProducts, useServices } from './productQueries.ts'
import type { ProductSummary, ServiceItem } from './productRecords.ts'
import { ProductRowMenu } from './ProductRowMenu.tsx'
import { rowPriceAccess } from './rowPriceAccess.ts'
import type { CatalogueAccess } from './catalogueAccess.ts'
import { toggledSelection } from '../../kit/selection.ts'
import { isolatedText } from '../../kit/isolatedText.ts'
import { Checkbox } from '../../kit/Checkbox.tsx'
import './catalogue.css'

export interface ProductsScreenProps {
  access: CatalogueAccess
  // False while a sub-page covers the list: its keys are not the list's.
  active?: boolean
  money: (amount: number) => string
  onOpen: (path: string) => void
}

type TabKey = 'grouped' | 'variants' | 'services' | 'all' | 'inactive'

const chipsOf = (filters: ProductFilters): { field: string; label: string; value: string }[] =>
  [
    filters.search ? { field: 'search', label: 'Search', value: filters.search } : null,
    filters.categoryIds.length ? { field: 'categoryIds', label: 'Category', value: String(filters.categoryIds.length) } : null,
    filters.manufacturerIds.length ? { field: 'manufacturerIds', label: 'Manufacturer', value: String(filters.manufacturerIds.length) } : null,
    filters.departmentIds.length ? { field: 'departmentIds', label: 'Department', value: String(filters.departmentIds.length) } : null,
    filters.tagItemIds.length ? { field: 'tagItemIds', label: 'Attribute', value: String(filters.tagItemIds.length) } : null,
    filters.flags.length ? { field: 'flags', label: 'Flags', value: String(filters.flags.length) } : null,
    filters.pricing ? { field: 'pricing', label: 'Pricing', value: filters.pricing } : null,
    filters.duplicates ? { field: 'duplicates', label: 'Duplicates', value: filters.duplicates === 'only' ? 'Duplicates only' : 'Hide duplicates' } : null,
  ].filter((chip) => chip !== null)

export function ProductsScreen({ access, active = true, money, onOpen }: ProductsScreenProps) {
  const products = useProducts(access.inactive)
  const services = useServices(access.inactive)
  const categories = useClassification('categories')
  const manufacturers = useClassification('manufacturers')
  const departments = useClassification('departments')
  const tagChoices = useTagChoices()
  const brandImages = useBrandDefaultImageMap()
  const [filters, setFilters] = useState<ProductFilters>(NoFilters)
  const [sort, setSort] = useState<Sort | null>(null)
  const [filtersOpen, setFiltersOpen] = useState(false)
  const [selected, setSelected] = useState<ReadonlySet<number>>(new Set())
  const [labelsFor, setLabelsFor] = useState<ProductSummary[] | null>(null)
  const [editingBrand, setEditingBrand] = useState<number | null>(null)
  const [visible, setVisible] = useState<OptionalColumnKey[]>(readVisibleColumns)
  const searchInput = useRef<HTMLInputElement>(null)
  const setSearch = (search: string) => {
    setFilters((current) => ({ ...current, search }))
  }
  useTypeToSearch(searchInput, { value: filters.search, onChange: setSearch, enabled: active })

  const all = useMemo(() => products.data ?? [], [products.data])
  const lists = useMemo(() => catalogueLists(all), [all])
  // Each list is sorted once per sort; a keystroke only filters.
  const grouped = useMemo(() => filterGrouped(sortRows(lists.grouped, sort), all, filters), [lists, all, sort, filters])
  const filteredAll = useMemo(() => filterProducts(sortRows(lists.active, sort), filters), [lists, sort, filters])
  const filteredVariants = useMemo(() => filterProducts(sortRows(lists.variants, sort), filters), [lists, sort, filters])
  const filteredInactive = useMemo(() => filterProducts(sortRows(lists.inactive, sort), filters), [lists, sort, filters])
  const serviceRows = useMemo(() => {
    const needle = filters.search.trim().toLowerCase()
    return (services.data ?? []).filter((service) => service.active && (needle === '' || `${service.description} ${service.code} ${service.department}`.toLowerCase().includes(needle)))
  }, [services.data, filters.search])

  const tabs: (GatedTab & { key: TabKey })[] = [
    { key: 'grouped', label: 'Grouped', count: grouped.length },
    { key: 'variants', label: 'Variants', count: filteredVariants.length },
    { key: 'services', label: 'Services', count: serviceRows.length },
    { key: 'all', label: 'All', count: filteredAll.length },
    { key: 'inactive', label: 'Inactive', count: filteredInactive.length, roles: [94] },
  ]
  const tabState = useRoleTabs(tabs, (role) => role !== 94 || access.inactive)
  const tab = (tabState.active?.key ?? 'grouped')

  const productRows: CatalogueRow[] = tab === 'grouped' ? grouped : tab === 'variants' ? filteredVariants : tab === 'inactive' ? filteredInactive : filteredAll
  const sortedServices = useMemo(() => sortRows(serviceRows, sort), [serviceRows, sort])
  const total = tab === 'services' ? sortedServices.length : productRows.length
  const increments = useIncrementalRows(total, `${tab}|${JSON.stringify(filters)}|${JSON.stringify(sort)}`)
  // The products the current product filter shows, for the CSV and the selection.
  const currentProducts = useMemo(() => productRows.flatMap((row) => (row.kind === 'brand' ? row.products.filter((product) => product.active) : [row])), [productRows])
  const selectedProducts = useMemo(() => all.filter((product) => selected.has(product.id)), [all, selected])

  const toggle = (ids: readonly number[]) => {
    setSelected((current) => toggledSelection(current, ids))
  }
  const rowIds = (row: CatalogueRow): number[] => (row.kind === 'brand' ? row.products.filter((product) => product.active).map((product) => product.id) : [row.id])
  const sortBy = (key: string) => {
    setSort((current) => nextSort(current, key as SortKey))
  }

  const productColumns: DataColumn<CatalogueRow>[] = [
    {
      key: 'select',
      header: (
        <Checkbox
          aria-label="Select all shown"
          checked={currentProducts.length > 0 && currentProducts.every((product) => selected.has(product.id))}
          onChange={() => { toggle(currentProducts.map((product) => product.id)) }}
        />
      ),
      width: '44px',
      render: (row) => (
        <Checkbox
          aria-label={`Select ${isolatedText(row.description)}`}
          checked={rowIds(row).length > 0 && rowIds(row).every((id) => selected.has(id))}
          onChange={() => { toggle(rowIds(row)) }}
        />
      ),
    },
    {
      key: 'description',
      header: 'Name',
      sortable: true,
      render: (row) =>
        row.kind === 'brand' ? (
          <span className="catalogue-brand-name">
            <AddressThumb address={brandImages.data?.get(row.brandId) ?? ''} name={row.description} />
            <span className="catalogue-name">
              <strong><bdi>{row.description}</bdi></strong>
              <span className="catalogue-sub">
                {row.activeCount} active of {row.variantCount} variants
              </span>
            </span>
          </span>
        ) : (
          <span className="catalogue-name">
            <strong><bdi>{row.description}</bdi></strong>
            <span className="catalogue-sub"><bdi>{row.code}</bdi></span>
          </span>
        ),
    },
    { key: 'category', header: 'Category', sortable: true },
    { key: 'manufacturer', header: 'Manufacturer', sortable: true },
    ...OptionalColumns.filter((column) => visible.includes(column.key)).map((column) => ({ key: column.key, header: column.label, render: (row: CatalogueRow) => optionalCell(row, column.key, money) })),
    ...(access.cost ? [{ key: 'costPrice', header: 'Cost', sortable: true, className: 'num', render: (row: CatalogueRow) => money(row.costPrice) }] : []),
    { key: 'price', header: 'Price', sortable: true, className: 'num', render: (row) => money(row.price) },
    {
      key: 'actions',
      header: '',
      width: '56px',
      render: (row) =>
        row.kind === 'brand' ? (
          <Menu trigger={<Button size="sm" variant="ghost">Brand</Button>}>
            <MenuItem onSelect={() => { onOpen(`brand/${String(row.brandId)}`) }}>View Brand</MenuItem>
            <MenuItem onSelect={() => { setEditingBrand(row.brandId) }}>Edit Brand</MenuItem>
          </Menu>
        ) : (
          <ProductRowMenu product={row} link={row} canDelete={access.inactive} prices={rowPriceAccess(access)} onView={() => { onOpen(`details/${String(row.id)}`) }} onEdit={() => { onOpen(`edit/${String(row.id)}`) }} />
        ),
    },
  ]
  const serviceColumns: DataColumn<ServiceItem>[] = [
    { key: 'description', header: 'Name', sortable: true, render: (row) => (<span className="catalogue-name"><strong><bdi>{row.description}</bdi></strong><span className="catalogue-sub"><bdi>{row.code}</bdi></span></span>) },
    { key: 'department', header: 'Department', sortable: true },
    { key: 'price', header: 'Price', sortable: true, className: 'num', render: (row) => money(row.price) },
  ]
  const loading = tab === 'services' ? services.isLoading : products.isLoading
  // A failed refetch keeps the rows already shown; the failure replaces the table only when nothing was loaded.
  const shown = tab === 'services' ? services : products
  const failure = shown.data === undefined ? shown.error : null

  return (
    <DataPage className="catalogue-page">
      <DataPage.StickyHeader>
        <DataPage.Title
          title="Products & Services"
          actions={
            <>
              <Button icon={<Download size={16} />} onClick={() => { downloadCsv(ProductsCsvName, productsCsvRows(currentProducts, access.cost)) }} disabled={tab === 'services'}>
                Download CSV
              </Button>
              <Menu trigger={<Button>Columns</Button>}>
                {OptionalColumns.map((column) => (
                  <MenuItem
                    key={column.key}
                    keepOpen
                    onSelect={() => {
                      const next = visible.includes(column.key) ? visible.filter((key) => key !== column.key) : [...visible, column.key]
                      setVisible(next)
                      writeVisibleColumns(next)
                    }}
                  >
                    {visible.includes(column.key) ? '✓ ' : ''}
                    {column.label}
                  </MenuItem>
                ))}
              </Menu>
              <Button onClick={() => { onOpen('services/create') }}>New Service</Button>
              <Button onClick={() => { onOpen('attributes') }}>Attributes</Button>
              <Button onClick={() => { onOpen('variants') }}>Product with Variants</Button>
              <Button variant="primary" icon={<Plus size={16} />} onClick={() => { onOpen('create') }}>
                New Product
              </Button>
            </>
          }
        />
        <DataPage.SearchBar
          value={filters.search}
          onChange={setSearch}
          inputRef={searchInput}
          placeholder="Search products by name, code, category…"
          onFilterToggle={() => { setFiltersOpen(true) }}
          hasActiveFilters={chipsOf(filters).some((chip) => chip.field !== 'search')}
          sortButton={
            <Menu trigger={<Button>Sort</Button>}>
              {(
                [
                  ['description', 'Name'],
                  ['price', 'Price'],
                  ...(tab === 'services' ? [['department', 'Department']] : [['category', 'Category'], ['manufacturer', 'Manufacturer']]),
                  ...(access.cost && tab !== 'services' ? [['costPrice', 'Cost']] : []),
                ] as [SortKey, string][]
              ).map(([key, label]) => (
                <MenuItem key={key} onSelect={() => { sortBy(key) }}>
                  {label}
                  {sort?.key === key ? (sort.direction === 'asc' ? ' ↑' : ' ↓') : ''}
                </MenuItem>
              ))}
            </Menu>
          }
        />
        <DataPage.FilterChips
          chips={chipsOf(filters)}
          onRemove={(field) => { setFilters((current) => ({ ...current, [field]: NoFilters[field as keyof ProductFilters] })) }}
          onClearAll={() => { setFilters(NoFilters) }}
        />
        <RoleTabs state={tabState} label="Catalogue views" />
        {selectedProducts.length > 0 && (
          <BulkBar selected={selectedProducts} canDelete={access.inactive} prices={{ prices: access.prices, cost: access.costChange }} onDone={() => { setSelected(new Set()) }} onPrintLabels={() => { setLabelsFor(selectedProducts) }} />
        )}
      </DataPage.StickyHeader>
      <DataPage.FilterDrawer isOpen={filtersOpen} onClose={() => { setFiltersOpen(false) }} onClearFilters={() => { setFilters({ ...NoFilters, search: filters.search }) }} onApply={() => { setFiltersOpen(false) }}>
        <ProductFiltersPanel filters={filters} onChange={setFilters} categories={categories.data ?? []} manufacturers={manufacturers.data ?? []} departments={departments.data ?? []} tags={tagChoices.tags} />
      </DataPage.FilterDrawer>
      {tab === 'services' ? (
        <DataPage.Table
          columns={serviceColumns}
          rows={sortedServices.slice(0, increments.shown)}
          sortField={sort?.key}
          sortDirection={sort?.direction}
          onSort={sortBy}
          onRowClick={(row) => { onOpen(`services/${String(row.id)}`) }}
          isLoading={loading}
          isError={failure !== null}
          error={failure === null ? null : describeError(failure)}
          onRetry={() => void services.refetch()}
          emptyTitle="No services"
        />
      ) : (
        <DataPage.Table
          columns={productColumns}
          rows={productRows.slice(0, increments.shown)}
          getRowKey={(row) => row.key}
          sortField={sort?.key}
          sortDirection={sort?.direction}
          onSort={sortBy}
          isLoading={loading}
          isError={failure !== null}
          error={failure === null ? null : describeError(failure)}
          onRetry={() => void products.refetch()}
          emptyTitle="No products"
          emptyDescription={filters.search ? 'No products match the search.' : undefined}
        />
      )}
      <DataPage.ScrollSentinel sentinelRef={increments.endMarker} hasMore={increments.hasMore} />
      {editingBrand !== null && <BrandEditorDialog id={editingBrand} onClose={() => { setEditingBrand(null) }} />}
      {labelsFor && <PrintLabelsDialog isOpen onClose={() => { setLabelsFor(null) }} products={labelsFor.map(({ id, description, code, price }) => ({ id, description, code, price }))} />}
    </DataPage>
  )
}
