import { useQuery } from '@tanstack/react-query'
import { useState } from 'react'
import { Alert } from '../../../kit/Alert.tsx'
import { DataPage, type DataColumn, type Stat } from '../../../kit/dataPage/index.ts'
import { useSettings } from '../../../platform/settings/useSettings.ts'
import { ExportButton } from '../pages/ExportButton.tsx'
import { GroupPills } from '../pages/GroupPills.tsx'
import { CompleteReportPage } from '../pages/CompleteReportPage.tsx'
import type { ReportFilterValues } from '../pages/ReportFilters.tsx'
import { numberText } from '../pages/reportFormat.ts'
import { reportKeys } from '../queryKeys.ts'
import { compactValue } from '../services/compactValue.ts'
import { StockSummaryClient } from '../services/reportClients.ts'
import type { ReportRow } from '../services/reportPage.ts'
import { localDate } from '../services/reportPeriod.ts'
import { InvalidAsAtText, isValidAsAt, ValuationDimensions, valuationByProduct, valuationGroups, type ValuationLine } from './valuationRows.ts'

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
  const valid = isValidAsAt(asked.to)
  const totals = useQuery({
    queryKey: reportKeys.summary('valuation-totals', asked.to),
    queryFn: ({ signal }) => StockSummaryClient.valuationTotals({ asOf: asked.to }, signal),
    enabled: valid,
  })
  const linesOf = (rows: readonly ReportRow[]) => (dimensions.length === 0 ? valuationByProduct(rows) : valuationGroups(rows, dimensions))
  const pair = (label: string, atDate: number | null, current: number | null): Stat => {
    const shown = compact(atDate)
    return { key: label, label, value: shown.text, fullValue: 'fullText' in shown ? shown.fullText : undefined, sub: [`As at ${money(atDate)}`, `Current ${money(current)}`] }
  }
  const stats = (rows: readonly ReportRow[]): Stat[] => {
    const lines = valuationByProduct(rows)
    const server = asked.search === '' && totals.data
    const figure = (key: string, fallback: number | null) => (server ? (typeof totals.data[key] === 'number' ? totals.data[key] : fallback) : fallback)
    return [
      { key: 'products', label: 'PRODUCTS', value: numberText(num(figure('productCount', lines.length))) },
      { key: 'quantity', label: 'QUANTITY', value: numberText(num(figure('quantity', totalOf(lines, 'quantity')))) },
      pair('COST VALUE', figure('costValue', costOf(lines, 'costValue')), figure('currentCostValue', costOf(lines, 'currentCostValue'))),
      pair('RETAIL VALUE', figure('retailValue', totalOf(lines, 'retailValue')), figure('currentRetailValue', totalOf(lines, 'currentRetailValue'))),
    ]
  }
  const columns: DataColumn<ValuationLine>[] = [
    ...(dimensions.length === 0
      ? [{ key: 'code', header: 'Code' }, { key: 'label', header: 'Product' }]
      : [{ key: 'label', header: dimensions.map((dimension) => ValuationDimensions.find((entry) => entry.value === dimension)?.label ?? dimension).join(' / ') }, { key: 'products', header: 'Products', className: 'num', render: (line: ValuationLine) => numberText(line.products) }]),
    { key: 'quantity', header: 'Quantity', className: 'num', render: (line) => numberText(line.quantity) },
    { key: 'costValue', header: 'Cost (As at)', className: 'num', render: (line) => money(line.costValue) },
    { key: 'currentCostValue', header: 'Cost (Current)', className: 'num', render: (line) => money(line.currentCostValue) },
    { key: 'retailValue', header: 'Retail (As at)', className: 'num', render: (line) => money(line.retailValue) },
    { key: 'currentRetailValue', header: 'Retail (Current)', className: 'num', render: (line) => money(line.currentRetailValue) },
  ]
  const pills = <GroupPills label="Group by" caption="Group by:" options={ValuationDimensions} chosen={dimensions} onChange={setDimensions} />
  return (
    <CompleteReportPage
      title="Stock Valuation"
      mode="asAt"
      initial={{ from: '', to: localDate(new Date()), search: '' }}
      columns={[]}
      onLoad={setAsked}
      fetchPage={(filters, cursor, signal) =>
        isValidAsAt(filters.to)
          ? StockSummaryClient.valuationDetails({ asOf: filters.to, search: filters.search, pageSize: 10_000, cursor }, signal)
          : Promise.resolve({ items: [], hasMore: false, nextCursor: null, totalCount: 0, extra: {} })
      }
      stats={stats}
      above={<>{!valid && <Alert title={InvalidAsAtText} />}{pills}</>}
      replaceTable={(rows) => (
        <DataPage.Table columns={columns} rows={linesOf(rows)} getRowKey={(line) => line.key} emptyTitle="No stock to value" emptyDescription="Try another As at date or search." />
      )}
      emptyTitle="No stock to value"
      emptyDescription="Try another As at date or search."
      failureText="Failed to load the complete stock valuation report."
      actions={(filters) => (
        <ExportButton request={() => ({ report: 'historical-stock-valuation', asOf: filters.to, productSearch: filters.search, ...(dimensions.length > 0 ? { groupBy: dimensions } : {}) })} />
      )}
    />
  )
}
