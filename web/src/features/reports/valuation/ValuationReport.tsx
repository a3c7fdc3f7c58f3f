import { useQuery } from '@tanstack/react-query'
import { useState } from 'react'
import { Alert } from '../../../kit/Alert.tsx'
import { DataPage, type DataColumn, type FilterChip, type Stat } from '../../../kit/dataPage/index.ts'
import { useSettings } from '../../../platform/settings/useSettings.ts'
import { ExportButton } from '../pages/ExportButton.tsx'
import { GroupPills } from '../pages/GroupPills.tsx'
import { CompleteReportPage } from '../pages/CompleteReportPage.tsx'
import type { ReportFilterValues } from '../pages/ReportFilters.tsx'
import { numberText } from '../pages/reportFormat.ts'
import { TradingFilterDialog } from '../pages/TradingFilterDialog.tsx'
import { choiceChips, choiceParams, NoChoices, withoutChoice, type ChoiceList, type TradingChoices } from '../pages/tradingFilters.ts'
import { useChoiceOptions } from '../pages/useChoiceOptions.ts'
import { ReportQueries } from '../reportQueries.ts'
import { compactValue } from '../services/compactValue.ts'
import { StockSummaryClient } from '../services/reportClients.ts'
import type { ReportRow } from '../services/reportPage.ts'
import { localDate } from '../services/reportPeriod.ts'
import { brandChoices, drillInto, inDrill, InvalidAsAtText, isValidAsAt, ValuationDimensions, valuationByProduct, valuationGroups, withStoreRows, type DrillStep, type ValuationLine } from './valuationRows.ts'

const FilterLists: readonly ChoiceList[] = ['storeIds', 'outletIds', 'categoryIds', 'manufacturerIds', 'departmentIds', 'brandIds']
const dimensionLabel = (dimension: string): string => ValuationDimensions.find((entry) => entry.value === dimension)?.label ?? dimension

const num = (value: unknown): number => (typeof value === 'number' && Number.isFinite(value) ? value : 0)
const totalOf = (lines: readonly ValuationLine[], key: 'quantity' | 'retailValue' | 'currentRetailValue' | 'products') => lines.reduce((sum, line) => sum + line[key], 0)
const costOf = (lines: readonly ValuationLine[], key: 'costValue' | 'currentCostValue') => lines.reduce<number | null>((sum, line) => (sum === null || line[key] === null ? null : sum + line[key]), 0)

// Stock value as at a date, per product or grouped by the chosen dimensions.
export function ValuationReport() {
  const { formatCurrency } = useSettings()
  const money = (amount: number | null) => (amount === null ? '—' : formatCurrency(amount))
  const compact = (amount: number | null) => (amount === null ? { text: '—' } : compactValue(amount, formatCurrency))
  const [asked, setAsked] = useState<ReportFilterValues>({ from: '', to: localDate(new Date()), search: '' })
  const [dimensions, setDimensions] = useState<readonly string[]>([])
  const [drill, setDrill] = useState<readonly DrillStep[]>([])
  const [opened, setOpened] = useState<ReadonlySet<string>>(new Set())
  const [choices, setChoices] = useState<TradingChoices>(NoChoices)
  const [choosing, setChoosing] = useState(false)
  const [brands, setBrands] = useState<ReportRow[]>([])
  const options = { ...useChoiceOptions(['storeIds', 'outletIds', 'categoryIds', 'manufacturerIds', 'departmentIds']), brandIds: brands }
  const sent = choiceParams(choices)
  const valid = isValidAsAt(asked.to)
  const totals = useQuery(ReportQueries.valuationTotals(asked.to, sent, valid))
  const grouped = dimensions.length > 0 && drill.length === 0
  const linesOf = (rows: readonly ReportRow[]) => (grouped ? valuationGroups(rows, dimensions) : withStoreRows(rows, opened))
  const toggle = (line: ValuationLine) => {
    if (grouped) {
      setDrill(drillInto(line, dimensions))
      return
    }
    if (line.productKey !== undefined) return
    const next = new Set(opened)
    if (!next.delete(line.key)) next.add(line.key)
    setOpened(next)
  }
  const chips: FilterChip[] = [
    ...drill.map((step) => ({ field: `drill:${step.dimension}`, label: dimensionLabel(step.dimension), value: step.value, pinned: true })),
    ...choiceChips(choices, options),
  ]
  const pair = (label: string, atDate: number | null, current: number | null): Stat => {
    const shown = compact(atDate)
    return { key: label, label, value: shown.text, fullValue: 'fullText' in shown ? shown.fullText : undefined, sub: [`As at ${money(atDate)}`, `Current ${money(current)}`] }
  }
  const stats = (rows: readonly ReportRow[]): Stat[] => {
    const lines = valuationByProduct(rows)
    const server = asked.search === '' && drill.length === 0 && totals.data
    const figure = (key: string, fallback: number | null) => (server ? (typeof totals.data[key] === 'number' ? totals.data[key] : fallback) : fallback)
    return [
      { key: 'products', label: 'PRODUCTS', value: numberText(num(figure('productCount', lines.length))) },
      { key: 'quantity', label: 'QUANTITY', value: numberText(num(figure('quantity', totalOf(lines, 'quantity')))) },
      pair('COST VALUE', figure('costValue', costOf(lines, 'costValue')), figure('currentCostValue', costOf(lines, 'currentCostValue'))),
      pair('RETAIL VALUE', figure('retailValue', totalOf(lines, 'retailValue')), figure('currentRetailValue', totalOf(lines, 'currentRetailValue'))),
    ]
  }
  const columns: DataColumn<ValuationLine>[] = [
    ...(!grouped
      ? [{ key: 'code', header: 'Code' }, { key: 'label', header: 'Product', render: (line: ValuationLine) => (line.productKey !== undefined ? line.label : `${opened.has(line.key) ? '▾' : '▸'} ${line.label}`) }]
      : [{ key: 'label', header: dimensions.map(dimensionLabel).join(' / ') }, { key: 'products', header: 'Products', className: 'num', render: (line: ValuationLine) => numberText(line.products) }]),
    { key: 'quantity', header: 'Quantity', className: 'num', render: (line) => numberText(line.quantity) },
    { key: 'costValue', header: 'Cost (As at)', className: 'num', render: (line) => money(line.costValue) },
    { key: 'currentCostValue', header: 'Cost (Current)', className: 'num', render: (line) => money(line.currentCostValue) },
    { key: 'retailValue', header: 'Retail (As at)', className: 'num', render: (line) => money(line.retailValue) },
    { key: 'currentRetailValue', header: 'Retail (Current)', className: 'num', render: (line) => money(line.currentRetailValue) },
  ]
  const pills = drill.length > 0 ? (
    <div className="report-kinds">
      <button type="button" className="kit-button" onClick={() => { setDrill([]) }}>Back</button>
      <span className="report-period">{drill.map((step) => step.value).join(' / ')}</span>
    </div>
  ) : (
    <GroupPills label="Group by" caption="Group by:" options={ValuationDimensions} chosen={dimensions} onChange={(next) => { setDimensions(next); setDrill([]) }} />
  )
  return (
    <CompleteReportPage
      title="Stock Valuation"
      mode="asAt"
      initial={{ from: '', to: localDate(new Date()), search: '' }}
      columns={[]}
      onLoad={setAsked}
      reloadKey={JSON.stringify(sent)}
      fetchPage={async (filters, cursor, signal) => {
        if (!isValidAsAt(filters.to)) return { items: [], hasMore: false, nextCursor: null, totalCount: 0, extra: {} }
        const page = await StockSummaryClient.valuationDetails({ asOf: filters.to, search: filters.search, ...sent, pageSize: 10_000, cursor }, signal)
        setBrands((known) => brandChoices(page.items, known))
        return page
      }}
      rowFilter={drill.length > 0 ? (rows) => inDrill(rows, drill) : undefined}
      pinned={chips}
      onRemovePinned={(field) => {
        if (field.startsWith('drill:')) setDrill([])
        else setChoices(withoutChoice(choices, field))
      }}
      stats={stats}
      above={
        <>
          <TradingFilterDialog
            kind="lists"
            lists={FilterLists}
            options={options}
            value={choices}
            isOpen={choosing}
            onClose={() => { setChoosing(false) }}
            onApply={(next) => {
              setChoosing(false)
              setChoices(next)
            }}
          />
          {!valid && <Alert title={InvalidAsAtText} />}
          {pills}
        </>
      }
      replaceTable={(rows) => (
        <DataPage.Table columns={columns} rows={linesOf(rows)} getRowKey={(line) => line.key} onRowClick={toggle} emptyTitle="No stock to value" emptyDescription="Try another As at date or search." />
      )}
      emptyTitle="No stock to value"
      emptyDescription="Try another As at date or search."
      failureText="Failed to load the complete stock valuation report."
      actions={(filters) => (
        <>
          <button type="button" className={['kit-button', choiceChips(choices, options).length > 0 ? 'report-marked' : ''].join(' ').trim()} onClick={() => { setChoosing(true) }}>Report filters</button>
          <ExportButton
            request={() => ({
              report: 'historical-stock-valuation',
              asOf: filters.to,
              productSearch: filters.search,
              ...sent,
              ...(drill.length > 0 ? { drillDown: Object.fromEntries(drill.map((step) => [step.dimension, step.value])) } : {}),
              ...(dimensions.length > 0 ? { groupBy: dimensions } : {}),
            })}
          />
        </>
      )}
    />
  )
}
