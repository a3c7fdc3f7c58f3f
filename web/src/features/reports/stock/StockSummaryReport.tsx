import { useQuery } from '@tanstack/react-query'
import { useEffect, useMemo, useState } from 'react'
import { Link } from 'react-router-dom'
import { Menu, MenuItem } from '../../../kit/Menu.tsx'
import { Modal } from '../../../kit/Modal.tsx'
import { DataPage, type DataColumn, type FilterChip, type Stat } from '../../../kit/dataPage/index.ts'
import { Checkbox } from '../../../kit/Checkbox.tsx'
import { useSettings } from '../../../platform/settings/useSettings.ts'
import { dateText, numberText } from '../pages/reportFormat.ts'
import { downloadBlob, downloadCsv } from '../../../platform/export/csv.ts'
import { printReport } from '../services/reportPrint.ts'
import type { FilterOptionKind } from '../services/reportClients.ts'
import type { ReportRow } from '../services/reportPage.ts'
import { monthToDateInputs, sentPeriod } from '../services/reportPeriod.ts'
import '../pages/reports.css'
import { ProductDrillDown } from './ProductDrillDown.tsx'
import { groupStockRows, type StockGroup } from './stockGroups.ts'
import { Breakdowns, breakdownRows, hasActivity, movementTotals, stockNumber as num, stockText, unitsOf, type BreakdownKind, type ProductRow } from './stockMovements.ts'
import { DocumentHeaders, documentRows, stockSummaryDocument } from './stockSummaryDocument.ts'
import { ReportQueries } from '../reportQueries.ts'

const Base = '/reporting/inventoryreport/stocksummary'
type View = 'product' | 'category' | 'department' | 'store'
const Views: { value: View; label: string }[] = [
  { value: 'product', label: 'By Product' },
  { value: 'category', label: 'By Category' },
  { value: 'department', label: 'By Department' },
  { value: 'store', label: 'By Store' },
]
const Choices = [
  { field: 'storeId', label: 'Store', options: 'stores' },
  { field: 'categoryId', label: 'Category', options: 'categories' },
  { field: 'manufacturerId', label: 'Manufacturer', options: 'manufacturers' },
  { field: 'departmentId', label: 'Department', options: 'departments' },
  { field: 'supplierId', label: 'Supplier', options: 'suppliers' },
] as const satisfies readonly { field: string; label: string; options: FilterOptionKind | 'suppliers' }[]
type ChoiceField = (typeof Choices)[number]['field']

interface Filters extends Record<ChoiceField, string> {
  from: string
  to: string
  search: string
  view: View
}

const initialFilters = (): Filters => ({ ...monthToDateInputs(), storeId: '', categoryId: '', manufacturerId: '', departmentId: '', supplierId: '', search: '', view: 'product' })
const optionName = (option: ReportRow): string => stockText(option.name, option.description, option.label, option.id)

function useChoices(kind: FilterOptionKind | 'suppliers') {
  // A list that fails to load leaves its choice empty.
  const list = useQuery(ReportQueries.stockChoices(kind))
  return list.data ?? []
}

const ProductColumns: [string, string][] = [['Opening', 'openingBalance'], ['Supply', 'supply'], ['Adj In', 'adjustIn'], ['Refund', 'salesRefund'], ['Tr In', 'transferIn'], ['Sales', 'sales'], ['Adj Out', 'adjustOut'], ['Gift Out', 'giftOut'], ['Tr Out', 'transferOut'], ['Closing', 'closingBalance']]
const GroupColumns: [string, keyof StockGroup][] = [['Products', 'products'], ['Supply', 'supply'], ['Sales', 'sales'], ['Refund', 'refund'], ['Tr In', 'transferIn'], ['Tr Out', 'transferOut'], ['Adj In', 'adjustIn'], ['Adj Out', 'adjustOut'], ['Gift Out', 'giftOut'], ['Opening', 'opening'], ['Closing', 'closing']]

const blockValue = (summary: ReportRow | undefined, block: string): number => {
  const value = summary?.[block]
  if (typeof value !== 'object' || value === null) return 0
  const raw = value as ReportRow
  return num(raw.value ?? raw.totalValue ?? raw.amount)
}
const percent = (part: number, whole: number): string => (whole === 0 ? '—' : `${part / whole >= 0 ? '+' : ''}${((part / whole) * 100).toFixed(1)}%`)

// Stock activity per product over a period, summed by group or store, with
// movement breakdowns and a product's own transactions.
export function StockSummaryReport() {
  const { formatCurrency } = useSettings()
  const money = (amount: number) => formatCurrency(amount)
  const [filters, setFilters] = useState(initialFilters)
  const [draft, setDraft] = useState(filters)
  const [filtersOpen, setFiltersOpen] = useState(false)
  const [typed, setTyped] = useState('')
  const [activeOnly, setActiveOnly] = useState(true)
  const [breakdown, setBreakdown] = useState<BreakdownKind | null>(null)
  const [product, setProduct] = useState<ProductRow | null>(null)
  const [tab, setTab] = useState<'summary' | 'details'>('summary')
  const [noProduct, setNoProduct] = useState(false)
  const options = { stores: useChoices('stores'), categories: useChoices('categories'), manufacturers: useChoices('manufacturers'), departments: useChoices('departments'), suppliers: useChoices('suppliers') }

  useEffect(() => {
    const timer = setTimeout(() => {
      setFilters((current) => (current.search === typed ? current : { ...current, search: typed }))
    }, 500)
    return () => {
      clearTimeout(timer)
    }
  }, [typed])

  const period = sentPeriod(filters)
  const params = { startDate: period.from, endDate: period.to, storeId: filters.storeId, categoryId: filters.categoryId, manufacturerId: filters.manufacturerId, departmentId: filters.departmentId, supplierId: filters.supplierId }
  const report = useQuery(ReportQueries.stockSummary(params, filters.search))
  const stores = useQuery(ReportQueries.storeSummaries(params, options.stores, filters.view === 'store' && options.stores.length > 0))

  const searched = useMemo(() => {
    const needle = typed.trim().toLowerCase()
    const rows = report.data?.products ?? []
    const matching = needle === '' ? rows : rows.filter((row) => ['code', 'description', 'category', 'manufacturer', 'department', 'unit', 'store'].some((key) => stockText(row[key]).toLowerCase().includes(needle)))
    return activeOnly ? matching.filter(hasActivity) : matching
  }, [report.data, typed, activeOnly])

  const apply = (next: Filters) => {
    setFilters(next)
    setTyped(next.search)
  }
  const choose = (field: ChoiceField, value: string) => {
    apply({ ...filters, [field]: value, view: 'product' })
  }

  const nameOf = (field: ChoiceField, id: string): string => {
    const list = options[Choices.find((choice) => choice.field === field)?.options ?? 'stores']
    return optionName(list.find((option) => stockText(option.id) === id) ?? { id })
  }
  const initial = initialFilters()
  const chips: FilterChip[] = [
    ...(filters.from === initial.from && filters.to === initial.to
      ? [{ field: 'period', label: 'Period', value: 'Month to Date' }]
      : [{ field: 'from', label: 'From', value: dateText(filters.from, true) }, { field: 'to', label: 'To', value: dateText(filters.to, true) }]),
    ...Choices.filter((choice) => filters[choice.field] !== '').map((choice) => ({ field: choice.field, label: choice.label, value: nameOf(choice.field, filters[choice.field]) })),
    ...(filters.search !== '' ? [{ field: 'search', label: 'Product', value: filters.search }] : []),
    ...(filters.view !== 'product' ? [{ field: 'view', label: 'View', value: Views.find((view) => view.value === filters.view)?.label ?? '' }] : []),
  ]
  const remove = (field: string) => {
    if (field === 'period') return
    if (field === 'from' || field === 'to') apply({ ...filters, [field]: initial[field] })
    else if (field === 'search') apply({ ...filters, search: '' })
    else if (field === 'view') apply({ ...filters, view: 'product' })
    else apply({ ...filters, [field]: '' })
  }

  const units = (pick: (totals: ReturnType<typeof movementTotals>) => number) => searched.reduce((sum, row) => sum + pick(movementTotals(row)), 0)
  const items = (pick: (totals: ReturnType<typeof movementTotals>) => number) => searched.filter((row) => pick(movementTotals(row)) !== 0).length
  const summary = report.data?.summary
  const inValue = blockValue(summary, 'inflows')
  const outValue = blockValue(summary, 'outflows')
  const netValue = blockValue(summary, 'netFlows')
  const transferIn = units((totals) => totals.transferInUnits)
  const transferNet = transferIn - units((totals) => totals.transferOutUnits)
  const card = (key: BreakdownKind, value: string, sub: string[]): Stat => ({ key, label: Breakdowns[key].title, value, sub, onClick: () => { setBreakdown(key) } })
  const stats: Stat[] = [
    card('inflows', money(inValue), [`${numberText(items((totals) => totals.inflowUnits))} Items`, `${numberText(units((totals) => totals.inflowUnits))} Units`]),
    card('outflows', money(outValue), [`${numberText(items((totals) => totals.outflowUnits))} Items`, `${numberText(units((totals) => totals.outflowUnits))} Units`]),
    card('netFlows', `${money(netValue)} (${percent(netValue, inValue !== 0 ? inValue : outValue)})`, [`${numberText(transferNet)} Units (${percent(transferNet, transferIn)})`]),
    card('adjustIn', money(blockValue(summary, 'adjustIn')), [`${numberText(items((totals) => totals.adjustInUnits))} Items`, `${numberText(units((totals) => totals.adjustInUnits))} Units`]),
    card('adjustOut', money(blockValue(summary, 'adjustOut')), [`${numberText(items((totals) => totals.adjustOutUnits))} Items`, `${numberText(units((totals) => totals.adjustOutUnits))} Units`]),
    card('others', numberText(units((totals) => totals.othersUnits)), [`${numberText(items((totals) => totals.othersUnits))} Items`, 'Other Operations']),
  ]

  const active = (report.data?.products ?? []).filter(hasActivity)
  // The chosen product as the latest load has it.
  const shownProduct = product && (report.data?.products.find((row) => stockText(row.productId, row.code) === stockText(product.productId, product.code)) ?? product)
  const fileBase = `stock-summary-${filters.from.slice(0, 10)}-to-${filters.to.slice(0, 10)}`
  const shownPeriod = [dateText(filters.from, true), dateText(filters.to, true)] as const
  const printDocument = () => {
    void printReport(stockSummaryDocument(active, ...shownPeriod))
  }
  const exportMenu = (
    <Menu trigger={<button type="button" className="kit-button">Export / Print</button>}>
      <MenuItem onSelect={printDocument}>Print</MenuItem>
      <MenuItem onSelect={printDocument}>Save as PDF</MenuItem>
      <MenuItem onSelect={() => { downloadCsv(`${fileBase}.csv`, [DocumentHeaders, ...documentRows(active)], { byteOrderMark: true }) }}>Export CSV</MenuItem>
      <MenuItem onSelect={() => { downloadBlob(`${fileBase}.doc`, stockSummaryDocument(active, ...shownPeriod), 'application/msword') }}>Export Word (.doc)</MenuItem>
    </Menu>
  )
  const links = ['Reorder', 'Position', 'Valuation', 'Transfers'].map((name) => (
    <Link key={name} className="kit-button" to={`${Base}/${name.toLowerCase()}`}>{name}</Link>
  ))

  const productColumns: DataColumn<ProductRow>[] = [
    { key: 'code', header: 'Code' },
    { key: 'description', header: 'Product', render: (row) => stockText(row.description, row.productName) || '—' },
    { key: 'category', header: 'Category' },
    { key: 'store', header: 'Store' },
    ...ProductColumns.map(([header, key]) => ({ key, header, className: 'num', render: (row: ProductRow) => numberText(unitsOf(row, key)) })),
  ]
  const groupColumns = (by: 'category' | 'department'): DataColumn<StockGroup>[] => [
    { key: 'name', header: by === 'category' ? 'Category' : 'Department' },
    ...GroupColumns.map(([header, key]) => ({ key, header, className: 'num', render: (group: StockGroup) => numberText(Number(group[key])) })),
    { key: 'closingValue', header: 'Closing Value', className: 'num', render: (group: StockGroup) => money(group.closingValue) },
  ]
  const storeColumns: DataColumn<{ store: ReportRow; summary: ReportRow }>[] = [
    { key: 'store', header: 'Store', render: (entry) => optionName(entry.store) },
    ...[['Inflows', 'inflows'], ['Outflows', 'outflows'], ['Net Transfers', 'netFlows'], ['Adj In', 'adjustIn'], ['Adj Out', 'adjustOut']].map(([header, block]) => ({
      key: block,
      header,
      className: 'num',
      render: (entry: { summary: ReportRow }) => money(blockValue(entry.summary, block)),
    })),
    { key: 'items', header: 'Items', className: 'num', render: (entry) => numberText(num(entry.summary.itemCount ?? entry.summary.productCount)) },
  ]
  const failed = { isError: report.isError, error: new Error('Failed to load stock summary'), onRetry: () => void report.refetch() }
  const empty = { emptyTitle: 'No stock activity', emptyDescription: 'Try adjusting the period or filters.' }

  return (
    <DataPage className="report-page">
      <DataPage.StickyHeader>
        <DataPage.Title title="Stock Summary" actions={<>{links}{exportMenu}</>} />
        <DataPage.SearchBar
          value={typed}
          onChange={setTyped}
          placeholder="Search products"
          hasActiveFilters={chips.length > 1}
          filterActive={filtersOpen}
          onFilterToggle={() => {
            setDraft(filters)
            setFiltersOpen(true)
          }}
        />
        <div className="report-kinds">
          <span title={activeOnly ? 'Show all products' : 'Show only products with activity'}>
            <Checkbox label="Active only" checked={activeOnly} onChange={(event) => { setActiveOnly(event.target.checked) }} />
          </span>
        </div>
        <DataPage.FilterChips chips={chips} onRemove={remove} onClearAll={() => { apply(initialFilters()) }} />
      </DataPage.StickyHeader>
      <DataPage.FilterModal
        isOpen={filtersOpen}
        onClose={() => { setFiltersOpen(false) }}
        hasActiveFilters={chips.length > 1}
        onClearFilters={() => { setFiltersOpen(false); apply(initialFilters()) }}
        onApply={() => { setFiltersOpen(false); apply(draft) }}
      >
        {(['from', 'to'] as const).map((field) => (
          <DataPage.FilterGroup key={field} label={field === 'from' ? 'From' : 'To'}>
            <input type="datetime-local" value={draft[field]} onChange={(event) => { setDraft({ ...draft, [field]: event.target.value }) }} />
          </DataPage.FilterGroup>
        ))}
        {Choices.map((choice) => (
          <DataPage.FilterGroup key={choice.field} label={choice.label}>
            <select value={draft[choice.field]} onChange={(event) => { setDraft({ ...draft, [choice.field]: event.target.value }) }}>
              <option value="">{`All ${choice.options}`}</option>
              {options[choice.options].map((option) => <option key={stockText(option.id)} value={stockText(option.id)}>{optionName(option)}</option>)}
            </select>
          </DataPage.FilterGroup>
        ))}
        <DataPage.FilterGroup label="Summarize By">
          <select value={draft.view} onChange={(event) => { setDraft({ ...draft, view: Views.find((view) => view.value === event.target.value)?.value ?? 'product' }) }}>
            {Views.map((view) => <option key={view.value} value={view.value}>{view.label}</option>)}
          </select>
        </DataPage.FilterGroup>
        <DataPage.FilterGroup label="Product" span2>
          <input type="search" value={draft.search} onChange={(event) => { setDraft({ ...draft, search: event.target.value }) }} />
        </DataPage.FilterGroup>
      </DataPage.FilterModal>
      <DataPage.Tabs
        tabs={[{ key: 'summary', label: 'Summary' }, { key: 'details', label: 'Details' }]}
        activeKey={tab}
        onChange={(key) => {
          if (key !== 'details') setTab('summary')
          else if (product) setTab('details')
          else setNoProduct(true)
        }}
      />
      {tab === 'details' && shownProduct && <ProductDrillDown product={shownProduct} params={{ startDate: params.startDate, endDate: params.endDate, storeId: params.storeId, categoryId: params.categoryId, manufacturerId: params.manufacturerId, departmentId: params.departmentId, searchTerm: filters.search }} />}
      {tab === 'summary' && report.isSuccess && <DataPage.Stats stats={stats} />}
      {tab === 'summary' && filters.view === 'product' && (
        <DataPage.Table
          columns={productColumns}
          rows={searched}
          isLoading={report.isPending}
          {...failed}
          {...empty}
          onRowClick={(row) => {
            setProduct(row)
            setTab('details')
          }}
          getRowKey={(row) => stockText(row.productId, row.code)}
        />
      )}
      {tab === 'summary' && (filters.view === 'category' || filters.view === 'department') && (
        <DataPage.Table
          columns={groupColumns(filters.view)}
          rows={groupStockRows(searched, filters.view)}
          isLoading={report.isPending}
          {...failed}
          {...empty}
          getRowKey={(group) => group.name}
          onRowClick={(group) => {
            const list = filters.view === 'category' ? options.categories : options.departments
            const found = list.find((option) => optionName(option) === group.name)
            if (found) choose(filters.view === 'category' ? 'categoryId' : 'departmentId', stockText(found.id))
          }}
        />
      )}
      {tab === 'summary' && filters.view === 'store' && (
        <DataPage.Table
          columns={storeColumns}
          rows={stores.data ?? []}
          isLoading={stores.isPending}
          isError={stores.isError}
          error={failed.error}
          {...empty}
          getRowKey={(entry) => stockText(entry.store.id)}
          onRowClick={(entry) => { choose('storeId', stockText(entry.store.id)) }}
        />
      )}
      {breakdown && <BreakdownDialog kind={breakdown} rows={searched} money={money} onClose={() => { setBreakdown(null) }} />}
      <Modal
        open={noProduct}
        role="alertdialog"
        title="No product selected"
        onClose={() => { setNoProduct(false) }}
        footer={<button type="button" className="kit-button" onClick={() => { setNoProduct(false) }}>Got it</button>}
      >
        <p>Select a product row from the Summary tab first to view its transaction details.</p>
      </Modal>
    </DataPage>
  )
}

function BreakdownDialog({ kind, rows, money, onClose }: { kind: BreakdownKind; rows: readonly ProductRow[]; money: (amount: number) => string; onClose: () => void }) {
  const { title, columns } = Breakdowns[kind]
  const entries = breakdownRows(rows, kind)
  const sum = (pick: (entry: (typeof entries)[number]) => number) => entries.reduce((total, entry) => total + pick(entry), 0)
  return (
    <Modal open onClose={onClose} title={`${title} breakdown`} width="min(1100px, 96vw)">
      <div className="report-breakdown">
        <table className="dp-table">
          <thead>
            <tr>
              <th>Code</th>
              <th>Product</th>
              {columns.map(([header]) => <th key={header} className="num">{header}</th>)}
              <th className="num">Total</th>
              <th className="num">Amount</th>
            </tr>
          </thead>
          <tbody>
            {entries.map(({ row, units, value }) => (
              <tr key={stockText(row.productId, row.code)}>
                <td>{stockText(row.code)}</td>
                <td>{stockText(row.description, row.productName)}</td>
                {columns.map(([header, key]) => <td key={header} className="num">{numberText(unitsOf(row, key))}</td>)}
                <td className="num">{numberText(units)}</td>
                <td className="num">{money(value)}</td>
              </tr>
            ))}
            <tr className="report-total">
              <td colSpan={2}>Total</td>
              {columns.map(([header, key]) => <td key={header} className="num">{numberText(entries.reduce((total, entry) => total + unitsOf(entry.row, key), 0))}</td>)}
              <td className="num">{numberText(sum((entry) => entry.units))}</td>
              <td className="num">{money(sum((entry) => entry.value))}</td>
            </tr>
          </tbody>
        </table>
      </div>
    </Modal>
  )
}
