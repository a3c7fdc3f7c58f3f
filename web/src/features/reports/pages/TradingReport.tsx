import { useQuery } from '@tanstack/react-query'
import { useState } from 'react'
import { DataPage, type FilterChip, type Stat } from '../../../kit/dataPage/index.ts'
import { useAuth } from '../../../platform/auth/useAuth.ts'
import { useSettings } from '../../../platform/settings/useSettings.ts'
import { AiAnalystPanel } from '../ai/AiAnalystPanel.tsx'
import { askAnalyst, generalChat, type ReportPageContext } from '../ai/aiChat.ts'
import { journalIdsOf, journalItems } from '../ai/journalItems.ts'
import { ReportQueries } from '../reportQueries.ts'
import { compactValue } from '../services/compactValue.ts'
import { datedCsvName, downloadCsv } from '../../../platform/export/csv.ts'
import { canViewSalesMargin, marginFiltered } from '../services/marginVisibility.ts'
import { CompletePageSize } from '../services/loadAllPages.ts'
import { ReportsClient } from '../services/reportClients.ts'
import type { ReportRow } from '../services/reportPage.ts'
import { displayDateTime, previousPeriod, sentPeriod, sevenDayAverage, todayInputs, trendOf, type Period } from '../services/reportPeriod.ts'
import { CompleteReportPage } from './CompleteReportPage.tsx'
import { ExportButton } from './ExportButton.tsx'
import { JournalBreakdown } from './JournalBreakdown.tsx'
import { cardValue, cellText, numberText } from './reportFormat.ts'
import type { TradingConfig } from './tradingConfig.ts'
import { GroupPills } from './GroupPills.tsx'
import { TradingFilterDialog } from './TradingFilterDialog.tsx'
import { analystChoices, boundStore, choiceChips, choiceParams, groupDetails, limitedToStore, NoChoices, withoutChoice, withPaymentTypes, type DetailGroup, type TradingChoices } from './tradingFilters.ts'
import { useChoiceOptions } from './useChoiceOptions.ts'
import { TradingVisuals } from './TradingVisuals.tsx'
import type { QueryParams } from '../services/queryString.ts'


function useSummary(config: TradingConfig, period: Period | null, groupBy: string, choices: QueryParams) {
  return useQuery(ReportQueries.tradingSummary(config.kind, config.summary, period, groupBy, choices))
}

// The summary's own period; an end before the start is not taken.
function PeriodInputs({ period, onChange }: { period: Period; onChange: (period: Period) => void }) {
  const [typed, setTyped] = useState(period)
  const [shown, setShown] = useState(period)
  if (shown !== period) {
    setShown(period)
    setTyped(period)
  }
  const edit = (member: keyof Period) => (event: { target: { value: string } }) => {
    const next = { ...typed, [member]: event.target.value }
    setTyped(next)
    if (next.from !== '' && next.to !== '' && next.from <= next.to) onChange(next)
  }
  return (
    <>
      <label>
        From <input type="datetime-local" value={typed.from} onChange={edit('from')} />
      </label>
      <label>
        To <input type="datetime-local" value={typed.to} onChange={edit('to')} />
      </label>
    </>
  )
}

// The trading reports: a summary by a dimension with trends, a drill-down into
// the complete details, exports and the analyst.
export function TradingReport({ config }: { config: TradingConfig }) {
  const { formatCurrency } = useSettings()
  const { hasRole, isAdmin, user } = useAuth()
  const margins = config.kind === 'transactions' || canViewSalesMargin(hasRole, isAdmin())
  const [today] = useState(() => todayInputs())
  const [period, setPeriod] = useState(today)
  const [groupBy, setGroupBy] = useState(config.groupBy[0].value)
  const [view, setView] = useState<'summary' | 'details' | 'visuals'>('summary')
  const [choices, setChoices] = useState<TradingChoices>(NoChoices)
  const [choosing, setChoosing] = useState(false)
  const [pills, setPills] = useState<readonly string[]>([])
  const [store, setStore] = useState<string | null>(() => boundStore(user?.userStoreId))
  const limited = limitedToStore(choices, useChoiceOptions(config.choiceLists), store)
  const options = limited.options
  const sentChoices = { ...choiceParams(limited.choices), ...(store === null ? {} : { storeId: store }) }
  const [drill, setDrill] = useState<string | null>(null)
  const [journal, setJournal] = useState<number | null>(null)
  const [panelWidth, setPanelWidth] = useState<number | null>(null)
  const [details, setDetails] = useState<{ rows: readonly ReportRow[]; shown: readonly ReportRow[] }>({ rows: [], shown: [] })
  const previous = previousPeriod(sentPeriod(period))
  const current = useSummary(config, period, groupBy, sentChoices)
  const before = useSummary(config, previous?.previous ?? null, groupBy, sentChoices)
  const week = useSummary(config, previous?.trailingWeek ?? null, groupBy, sentChoices)
  const groups = current.data?.items ?? []
  // The summary says when the user is bound to one store; from then on only that store is asked for.
  const summaryStore = boundStore(current.data?.extra.userStoreId)
  if (summaryStore !== null && summaryStore !== store) setStore(summaryStore)
  const money = (amount: number) => formatCurrency(amount)

  const narrowed = drill !== null || pills.length > 0 || choices.paymentTypes.length > 0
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
  // The bound store is no choice: it shows beside the period, not as a removable chip.
  const allChips = choiceChips(limited.choices, options)
  const boundChip = store === null ? undefined : allChips.find((chip) => chip.field === 'storeIds')
  const chosenChips = store === null ? allChips : allChips.filter((chip) => chip.field !== 'storeIds')
  const periodChip: FilterChip[] = period.from === today.from && period.to === today.to ? [] : [{ field: 'period', label: 'Period', value: `${displayDateTime(period.from)} – ${displayDateTime(period.to)}` }]
  const pinned: FilterChip[] = [...(drill === null ? [] : [{ field: 'drill', label: groupLabel, value: drill, pinned: true }]), ...chosenChips]
  const removeChip = (field: string) => {
    if (field === 'drill') {
      setDrill(null)
      setView('summary')
    } else if (field === 'period') setPeriod(today)
    else setChoices(withoutChoice(choices, field))
  }
  const detailParams = { ...sentPeriod(period), groupBy, ...sentChoices, filterField: drill === null ? null : groupBy, filterValue: drill }
  const failureText = `Failed to load complete ${config.kind === 'transactions' ? 'transaction' : 'sales'} details`
  const detailFilter = choices.paymentTypes.length > 0 ? (rows: readonly ReportRow[]) => withPaymentTypes(rows, choices.paymentTypes) : undefined
  // The rows as the details table shows them: what the analyst and the grouped export read.
  const detailRows = detailFilter ? detailFilter(details.rows) : details.rows
  const shownDetails = detailFilter ? detailFilter(details.shown) : details.shown
  const moneyTotals = config.totalKeys.filter((key) => margins || !['cost', 'profit', 'gross'].includes(key))
  const grouped = (rows: readonly ReportRow[]) =>
    pills.length === 0 ? null : (
      <DataPage.Table<DetailGroup>
        columns={[
          { key: 'label', header: pills.map((pill) => config.pills.find((entry) => entry.value === pill)?.label ?? pill).join(' / ') },
          { key: 'count', header: 'Rows', className: 'num', render: (group) => numberText(group.count) },
          ...moneyTotals.map((key) => ({ key, header: [...detailColumns, ...groupColumns].find((column) => column.key === key)?.header ?? key, className: 'num', render: (group: DetailGroup) => (key === 'quantity' ? numberText(group.totals[key]) : money(group.totals[key])) })),
        ]}
        rows={groupDetails(rows, pills, moneyTotals)}
        getRowKey={(group) => group.label}
        emptyTitle={`No ${config.noun}`}
        emptyDescription="Try adjusting the date range or filters"
      />
    )
  const pillBar = <GroupPills label="Group rows by" caption="Group rows by:" options={config.pills} chosen={pills} onChange={setPills} />

  const summaryCsv = (name: string, rows: readonly ReportRow[]) => {
    downloadCsv(datedCsvName(name), [groupColumns.map((column) => column.header), ...rows.map((row) => groupColumns.map((column) => cellText(row, column, String)))])
  }
  const exportSummary = () => { summaryCsv(config.csvName, groups) }
  // The groups as the details table shows them, in the summary's columns.
  const exportGrouped = () => { summaryCsv(`${config.kind}-grouped-details`, groupDetails(detailRows, pills, moneyTotals).map(config.asSummaryRow)) }
  const pageContext = () => ({
    page: config.kind,
    title: config.title,
    view,
    filters: { ...sentPeriod(period), groupBy, drill, storeId: store, ...analystChoices(limited.choices, options) },
    columns: (view === 'summary' ? groupColumns : detailColumns).map((column) => ({ key: column.key, header: column.header })),
    rows: view === 'summary' ? groups : detailRows,
    totals: Object.fromEntries(stats.map((stat) => [stat.key, stat.value])),
    displayMetrics: Object.fromEntries(stats.map((stat) => [stat.label, stat.fullValue ?? stat.value])),
    metadata: { rowCount: view === 'summary' ? groups.length : detailRows.length, generatedAt: new Date().toISOString(), canViewSalesMargin: margins, notes: 'Totals are the same raw values used by the visible report stats cards.' },
  })
  // The transactions analyst also reads the raw line items of the journals it is shown.
  const context = async (): Promise<ReportPageContext> => {
    const shown = pageContext()
    if (config.aiPath === '/ai/chat') return shown
    const journals = view === 'summary' ? [] : journalIdsOf(shownDetails)
    return { ...shown, relatedData: await journalItems(journals, (journalId) => ReportsClient.transactionBreakdown(journalId)) }
  }
  const send =
    config.aiPath === '/ai/chat'
      ? generalChat
      : (message: string, history: unknown, summary: unknown, pageContext: unknown) =>
          askAnalyst('/ai/chat/transactions', { message, history, summary, pageContext, transactions: detailRows, ...sentPeriod(period), storeId: store, ...analystChoices(limited.choices, options) })

  const tabs = (
    <DataPage.Tabs
      tabs={[{ key: 'summary', label: 'Summary', count: groups.length }, { key: 'details', label: 'Details' }, { key: 'visuals', label: 'Visuals' }]}
      activeKey={view}
      onChange={(key) => { setView(key === 'details' || key === 'visuals' ? key : 'summary') }}
    />
  )
  const actions = (
    <>
      <button type="button" className={['kit-button', chosenChips.length > 0 ? 'report-marked' : ''].join(' ').trim()} onClick={() => { setChoosing(true) }}>Report filters</button>
      <button type="button" className="kit-button" onClick={() => { setPanelWidth(420) }}>Analyze with AI</button>
      <button type="button" className="kit-button" onClick={exportSummary}>Export summary CSV</button>
    </>
  )

  return (
    <div style={panelWidth ? { marginRight: panelWidth } : undefined}>
      <TradingFilterDialog
        kind={config.kind}
        lists={config.choiceLists}
        options={options}
        value={choices}
        isOpen={choosing}
        onClose={() => { setChoosing(false) }}
        onApply={(next) => {
          setChoosing(false)
          setChoices(next)
        }}
      />
      {view !== 'details' ? (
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
              <PeriodInputs period={period} onChange={setPeriod} />
              {boundChip && <span className="report-period">{`Store: ${boundChip.value}`}</span>}
              {tabs}
            </div>
            <DataPage.FilterChips chips={[...pinned, ...periodChip]} onRemove={removeChip} onClearAll={() => { setDrill(null); setChoices(NoChoices); setPeriod(today) }} />
          </DataPage.StickyHeader>
          {!current.isError && !current.isPending && <DataPage.Stats stats={stats} />}
          {view === 'visuals' ? (
            <TradingVisuals config={config} groups={groups} detailParams={detailParams} margins={margins} money={money} failureText={failureText} />
          ) : (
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
          )}
        </DataPage>
      ) : (
        <CompleteReportPage
          title={config.title}
          mode="dateTime"
          initial={{ ...period, search: '' }}
          columns={detailColumns}
          reloadKey={`${groupBy}:${drill ?? ''}:${JSON.stringify(sentChoices)}`}
          fetchPage={(filters, cursor, signal) => config.details({ ...detailParams, from: filters.from, to: filters.to, productSearch: filters.search, pageSize: CompletePageSize, cursor }, signal)}
          onRows={(rows, shown) => { setDetails({ rows, shown }) }}
          emptyTitle={`No ${config.noun}`}
          emptyDescription="Try adjusting the date range or filters"
          failureText={failureText}
          above={<>{tabs}{pillBar}</>}
          pinned={pinned}
          onRemovePinned={removeChip}
          rowFilter={detailFilter}
          replaceTable={grouped}
          onRowClick={config.kind === 'transactions' ? (row) => { setJournal(Number(row.journalId)) } : undefined}
          actions={(filters) => (
            <>
              {actions}
              {pills.length > 0 && <button type="button" className="kit-button" onClick={exportGrouped}>Export grouped CSV</button>}
              <ExportButton
                request={() => ({ report: config.kind, ...sentChoices, from: filters.from, to: filters.to, filterField: drill === null ? null : groupBy, filterValue: drill })}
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
