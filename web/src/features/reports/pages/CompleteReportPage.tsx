import { useEffect, useMemo, useState, type ReactNode } from 'react'
import { DataPage, type DataColumn, type FilterChip, type Stat } from '../../../kit/dataPage/index.ts'
import { describeError } from '../../../platform/api/describeError.ts'
import { useSettings } from '../../../platform/settings/useSettings.ts'
import type { ReportPage, ReportRow } from '../services/reportPage.ts'
import { sentPeriod } from '../services/reportPeriod.ts'
import { useCompleteReport } from '../services/useCompleteReport.ts'
import { ReportFilters, type PeriodMode, type ReportFilterValues } from './ReportFilters.tsx'
import { ReportProgress } from './ReportProgress.tsx'
import { cellText, dateText, type ReportColumn } from './reportFormat.ts'
import './reports.css'

export interface CompleteReportPageProps {
  title: string
  mode: PeriodMode
  initial: ReportFilterValues
  columns: readonly ReportColumn[]
  // Changing the key reloads (the report kind, a chosen customer).
  reloadKey?: string
  fetchPage: (filters: ReportFilterValues, cursor: string | null, signal: AbortSignal) => Promise<ReportPage>
  stats?: (rows: readonly ReportRow[], first: ReportPage | null) => Stat[]
  emptyTitle: string
  emptyDescription: string
  failureText: string
  // The filters as the load sent them (an export must ask for what is shown), and a reload.
  actions?: (filters: ReportFilterValues, refresh: () => void) => ReactNode
  above?: ReactNode
  pinned?: readonly FilterChip[]
  onRemovePinned?: (field: string) => void
  onRowClick?: (row: ReportRow) => void
  rowAction?: { header: string; render: (row: ReportRow) => ReactNode }
  below?: (rows: readonly ReportRow[], first: ReportPage | null) => ReactNode
  // Told the filters each load is made with (a summary loaded beside the details).
  onLoad?: (filters: ReportFilterValues) => void
  // Narrows the loaded rows in the page (a choice the service does not take).
  rowFilter?: (rows: readonly ReportRow[]) => readonly ReportRow[]
  // Shown instead of the rows' table when it gives something (the rows grouped).
  replaceTable?: (rows: readonly ReportRow[]) => ReactNode
  // Told every row loaded so far and those shown, as they change (what an analyst reads).
  onRows?: (rows: readonly ReportRow[], shown: readonly ReportRow[]) => void
  // The cards on a "Summary" tab and the rows on a "Details (<n>)" tab beside it.
  tabbed?: boolean
}

const periodDisplay = (filters: ReportFilterValues, mode: PeriodMode): string =>
  mode === 'asAt' ? dateText(filters.to, false) : `${dateText(filters.from, mode === 'dateTime')} – ${dateText(filters.to, mode === 'dateTime')}`

// A report of one kind: its period and search, a complete load with progress,
// cards, a fixed column set and the page's own texts.
export function CompleteReportPage(props: CompleteReportPageProps) {
  const { title, mode, initial, columns, reloadKey = '', fetchPage, stats, emptyTitle, emptyDescription, failureText, actions, above, pinned = [], onRemovePinned, onRowClick, rowAction, below, onLoad, rowFilter, replaceTable, onRows, tabbed = false } = props
  const { formatCurrency } = useSettings()
  const [filters, setFilters] = useState(initial)
  const [filtersOpen, setFiltersOpen] = useState(false)
  const [tab, setTab] = useState<'summary' | 'details'>('summary')
  const [typed, setTyped] = useState(initial.search)
  const report = useCompleteReport<ReportRow>()
  const { load } = report

  useEffect(() => {
    const timer = setTimeout(() => {
      setFilters((current) => (current.search === typed ? current : { ...current, search: typed }))
    }, 300)
    return () => {
      clearTimeout(timer)
    }
  }, [typed])

  const [reloads, setReloads] = useState(0)
  const refresh = () => {
    setReloads((count) => count + 1)
  }
  const sent = useMemo(() => (mode === 'dateTime' ? { ...filters, ...sentPeriod(filters) } : filters), [filters, mode])
  useEffect(() => {
    onLoad?.(sent)
    void load((cursor, signal) => fetchPage(sent, cursor, signal))
    // fetchPage is the page's own; the filters, kind and reloads decide a new load.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [sent, reloadKey, reloads, load])

  const shownCount = report.shownRows.length
  useEffect(() => {
    onRows?.(report.rows, report.rows.slice(0, shownCount))
    // onRows is the page's own; only the rows and how many are shown decide a call.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [report.rows, shownCount])

  const chips: FilterChip[] = [
    ...pinned,
    ...(mode !== 'none' && (filters.from !== initial.from || filters.to !== initial.to) ? [{ field: 'period', label: mode === 'asAt' ? 'As at' : 'Period', value: periodDisplay(filters, mode) }] : []),
    ...(filters.search !== '' ? [{ field: 'search', label: 'Search', value: filters.search }] : []),
  ]
  const remove = (field: string) => {
    if (field === 'period') setFilters({ ...filters, from: initial.from, to: initial.to })
    else if (field === 'search') {
      setTyped('')
      setFilters({ ...filters, search: '' })
    } else onRemovePinned?.(field)
  }

  const tableColumns = useMemo<DataColumn<ReportRow>[]>(
    () => [
      ...columns.map((column) => ({
        key: column.key,
        header: column.header,
        className: column.kind === 'money' || column.kind === 'number' ? 'num' : undefined,
        render: (row: ReportRow) => cellText(row, column, (amount) => formatCurrency(amount)),
      })),
      ...(rowAction ? [{ key: '__action', header: rowAction.header, render: rowAction.render }] : []),
    ],
    [columns, formatCurrency, rowAction],
  )

  const loadingFirst = report.loading && report.rows.length === 0
  const rows = rowFilter ? rowFilter(report.rows) : report.rows
  const shownRows = rowFilter ? rowFilter(report.shownRows) : report.shownRows
  const replaced = report.error || loadingFirst ? null : (replaceTable?.(rows) ?? null)
  const showStats = !tabbed || tab === 'summary'
  const showRows = !tabbed || tab === 'details' || report.error !== null
  return (
    <DataPage className="report-page">
      <DataPage.StickyHeader>
        <DataPage.Title title={title} actions={actions?.(sent, refresh)} />
        <DataPage.SearchBar
          value={typed}
          onChange={setTyped}
          placeholder="Search this report"
          hasActiveFilters={chips.length > 0}
          filterActive={filtersOpen}
          onFilterToggle={() => {
            setFiltersOpen(true)
          }}
        />
        {mode !== 'none' && <span className="report-period">{`${mode === 'asAt' ? 'As at' : 'Period'}: ${periodDisplay(filters, mode)}`}</span>}
        <DataPage.FilterChips
          chips={chips}
          onRemove={remove}
          onClearAll={() => {
            pinned.forEach((chip) => onRemovePinned?.(chip.field))
            setTyped('')
            setFilters({ ...initial, search: '' })
          }}
        />
      </DataPage.StickyHeader>
      <ReportFilters
        mode={mode}
        value={filters}
        initial={initial}
        isOpen={filtersOpen}
        onClose={() => {
          setFiltersOpen(false)
        }}
        onApply={(next) => {
          setFiltersOpen(false)
          setTyped(next.search)
          setFilters(next)
        }}
      />
      {tabbed && (
        <DataPage.Tabs
          tabs={[{ key: 'summary', label: 'Summary' }, { key: 'details', label: `Details (${String(report.progress.totalCount ?? rows.length)})` }]}
          activeKey={tab}
          onChange={(key) => { setTab(key === 'details' ? 'details' : 'summary') }}
        />
      )}
      {above}
      {report.loading && !loadingFirst && <ReportProgress progress={report.progress} />}
      {showStats && !report.error && !loadingFirst && stats && <DataPage.Stats stats={stats(rows, report.firstPage)} />}
      {showRows && (replaced ?? <DataPage.Table
        columns={tableColumns}
        rows={shownRows}
        isLoading={loadingFirst}
        isError={report.error !== null}
        error={new Error(`${failureText} ${describeError(report.error, '')}`.trim())}
        onRetry={refresh}
        emptyTitle={emptyTitle}
        emptyDescription={emptyDescription}
        onRowClick={onRowClick}
      />)}
      {showRows && report.hasMoreShown && <DataPage.ScrollSentinel sentinelRef={report.endMarker} hasMore />}
      {!report.error && below?.(rows, report.firstPage)}
    </DataPage>
  )
}
