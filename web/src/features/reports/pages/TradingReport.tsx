import { useQuery } from '@tanstack/react-query'
import { useState } from 'react'
import { DataPage, type FilterChip, type Stat } from '../../../kit/dataPage/index.ts'
import { useAuth } from '../../../platform/auth/useAuth.ts'
import { useSettings } from '../../../platform/settings/useSettings.ts'
import { AiAnalystPanel } from '../ai/AiAnalystPanel.tsx'
import { askAnalyst, generalChat } from '../ai/aiChat.ts'
import { reportKeys } from '../queryKeys.ts'
import { compactValue } from '../services/compactValue.ts'
import { downloadCsv, isoDate } from '../../../platform/export/csv.ts'
import { canViewSalesMargin, marginFiltered } from '../services/marginVisibility.ts'
import type { ReportRow } from '../services/reportPage.ts'
import { previousPeriod, sentPeriod, sevenDayAverage, todayInputs, trendOf, type Period } from '../services/reportPeriod.ts'
import { CompleteReportPage } from './CompleteReportPage.tsx'
import { ExportButton } from './ExportButton.tsx'
import { JournalBreakdown } from './JournalBreakdown.tsx'
import { cellText, numberText, total } from './reportFormat.ts'
import type { TradingConfig } from './tradingConfig.ts'

const cardValue = (rows: readonly ReportRow[], key: string) => (key === 'count' ? rows.reduce((sum, row) => sum + Number(row.count ?? 1), 0) : total(rows, key))

function useSummary(config: TradingConfig, period: Period | null, groupBy: string) {
  return useQuery({
    queryKey: reportKeys.summary(config.kind, { period, groupBy }),
    queryFn: ({ signal }) => config.summary({ ...(period ? sentPeriod(period) : {}), groupBy }, signal),
    enabled: period !== null,
  })
}

// The trading reports: a summary by a dimension with trends, a drill-down into
// the complete details, exports and the analyst.
export function TradingReport({ config }: { config: TradingConfig }) {
  const { formatCurrency } = useSettings()
  const { hasRole, isAdmin } = useAuth()
  const margins = config.kind === 'transactions' || canViewSalesMargin(hasRole, isAdmin())
  const [period] = useState(() => todayInputs())
  const [groupBy, setGroupBy] = useState(config.groupBy[0].value)
  const [view, setView] = useState<'summary' | 'details'>('summary')
  const [drill, setDrill] = useState<string | null>(null)
  const [journal, setJournal] = useState<number | null>(null)
  const [panelWidth, setPanelWidth] = useState<number | null>(null)
  const [detailRows, setDetailRows] = useState<readonly ReportRow[]>([])
  const previous = previousPeriod(sentPeriod(period))
  const current = useSummary(config, period, groupBy)
  const before = useSummary(config, previous?.previous ?? null, groupBy)
  const week = useSummary(config, previous?.trailingWeek ?? null, groupBy)
  const groups = current.data?.items ?? []
  const money = (amount: number) => formatCurrency(amount)

  const narrowed = drill !== null
  const stats: Stat[] = marginFiltered(config.cards.map((card) => ({ ...card, key: card.key })), margins).map((card) => {
    const value = cardValue(groups, card.key)
    const shown = card.money ? compactValue(value, money) : { text: numberText(value) }
    const trendAllowed = !narrowed && before.data && previous
    return {
      key: card.key,
      label: card.label,
      value: shown.text,
      fullValue: 'fullText' in shown ? shown.fullText : undefined,
      trend: trendAllowed ? trendOf(value, cardValue(before.data.items, card.key), card.money ? money : numberText, previous.label) : undefined,
      average: !narrowed && week.data ? sevenDayAverage(cardValue(week.data.items, card.key), card.money ? money : numberText) : undefined,
    }
  })
  const groupColumns = marginFiltered(config.groupColumns, margins)
  const detailColumns = marginFiltered(config.detailColumns, margins)
  const groupLabel = config.groupBy.find((option) => option.value === groupBy)?.label ?? groupBy
  const pinned: FilterChip[] = drill === null ? [] : [{ field: 'drill', label: groupLabel, value: drill, pinned: true }]

  const exportSummary = () => {
    downloadCsv(`${config.csvName}-${isoDate()}.csv`, [groupColumns.map((column) => column.header), ...groups.map((row) => groupColumns.map((column) => cellText(row, column, String)))])
  }
  const context = () => ({
    page: config.kind,
    title: config.title,
    view,
    filters: { ...sentPeriod(period), groupBy, drill },
    columns: (view === 'summary' ? groupColumns : detailColumns).map((column) => ({ key: column.key, header: column.header })),
    rows: view === 'summary' ? groups : detailRows.slice(0, 500),
    totals: Object.fromEntries(stats.map((stat) => [stat.key, stat.value])),
    displayMetrics: Object.fromEntries(stats.map((stat) => [stat.label, stat.fullValue ?? stat.value])),
    metadata: { rowCount: view === 'summary' ? groups.length : detailRows.length, generatedAt: new Date().toISOString(), canViewSalesMargin: margins, notes: 'Totals are the same raw values used by the visible report stats cards.' },
  })
  const send =
    config.aiPath === '/ai/chat'
      ? generalChat
      : (message: string, history: unknown, summary: unknown, pageContext: unknown) =>
          askAnalyst('/ai/chat/transactions', { message, history, summary, pageContext, transactions: detailRows.slice(0, 500), ...sentPeriod(period), txFilter: null })

  const tabs = (
    <DataPage.Tabs
      tabs={[{ key: 'summary', label: 'Summary', count: groups.length }, { key: 'details', label: 'Details' }]}
      activeKey={view}
      onChange={(key) => { setView(key === 'details' ? 'details' : 'summary') }}
    />
  )
  const actions = (
    <>
      <button type="button" className="kit-button" onClick={() => { setPanelWidth(420) }}>Analyze with AI</button>
      <button type="button" className="kit-button" onClick={exportSummary}>Export summary CSV</button>
    </>
  )

  return (
    <div style={panelWidth ? { marginRight: panelWidth } : undefined}>
      {view === 'summary' ? (
        <DataPage className="report-page">
          <DataPage.StickyHeader>
            <DataPage.Title title={config.title} actions={actions} />
            <div className="report-kinds">
              <label>
                Group by{' '}
                <select value={groupBy} onChange={(event) => { setGroupBy(event.target.value); setDrill(null) }}>
                  {config.groupBy.map((option) => <option key={option.value} value={option.value}>{option.label}</option>)}
                </select>
              </label>
              {tabs}
            </div>
          </DataPage.StickyHeader>
          {!current.isError && !current.isPending && <DataPage.Stats stats={stats} />}
          <DataPage.Table
            columns={groupColumns.map((column) => ({ key: column.key, header: column.header, className: column.kind ? 'num' : undefined, render: (row: ReportRow) => cellText(row, column, money) }))}
            rows={groups}
            isLoading={current.isPending}
            isError={current.isError}
            error={new Error(`Failed to load ${config.noun}`)}
            onRetry={() => void current.refetch()}
            emptyTitle={`No ${config.noun}`}
            emptyDescription="Try adjusting the date range or filters"
            onRowClick={(row) => {
              setDrill(String(row.group))
              setView('details')
            }}
          />
        </DataPage>
      ) : (
        <CompleteReportPage
          title={config.title}
          mode="dateTime"
          initial={{ ...period, search: '' }}
          columns={detailColumns}
          reloadKey={`${groupBy}:${drill ?? ''}`}
          fetchPage={async (filters, cursor, signal) => {
            const page = await config.details({ from: filters.from, to: filters.to, groupBy, filterField: drill === null ? null : groupBy, filterValue: drill, productSearch: filters.search, pageSize: 10_000, cursor }, signal)
            if (!page.hasMore) setDetailRows(page.items)
            return page
          }}
          emptyTitle={`No ${config.noun}`}
          emptyDescription="Try adjusting the date range or filters"
          failureText={`Failed to load complete ${config.kind === 'transactions' ? 'transaction' : 'sales'} details`}
          above={tabs}
          pinned={pinned}
          onRemovePinned={() => { setDrill(null); setView('summary') }}
          onRowClick={config.kind === 'transactions' ? (row) => { setJournal(Number(row.journalId)) } : undefined}
          actions={(filters) => (
            <>
              {actions}
              <ExportButton
                request={() => ({ report: config.kind, from: filters.from, to: filters.to, filterField: drill === null ? null : groupBy, filterValue: drill })}
                failureText={`Failed to export ${config.noun}`}
              />
            </>
          )}
        />
      )}
      {journal !== null && <JournalBreakdown journalId={journal} onClose={() => { setJournal(null) }} />}
      {panelWidth !== null && (
        <AiAnalystPanel emptyText={config.emptyChat} context={context} send={send} onWidth={setPanelWidth} onClose={() => { setPanelWidth(null) }} />
      )}
    </div>
  )
}
