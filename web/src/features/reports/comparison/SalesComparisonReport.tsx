import { useMutation } from '@tanstack/react-query'
import { useState } from 'react'
import { Link } from 'react-router-dom'
import { DataPage, type Stat } from '../../../kit/dataPage/index.ts'
import { describeError } from '../../../platform/api/describeError.ts'
import { useSettings } from '../../../platform/settings/useSettings.ts'
import { cellText, numberText, type ReportColumn } from '../pages/reportFormat.ts'
import { TrendChart } from '../pages/TrendChart.tsx'
import '../pages/reports.css'
import { compactValue } from '../services/compactValue.ts'
import { ReportsClient } from '../services/reportClients.ts'
import type { ReportRow } from '../services/reportPage.ts'
import { highestPeriod, initialPeriods, MaxPeriods, withAddedPeriod, type ComparisonPeriod } from './comparisonPeriods.ts'

const Columns: ReportColumn[] = [
  { key: 'label', header: 'Period' },
  { key: 'from', header: 'From', kind: 'date' },
  { key: 'to', header: 'To', kind: 'date' },
  { key: 'transactions', header: 'Transactions', kind: 'number' },
  { key: 'items', header: 'Items', kind: 'number' },
  { key: 'quantity', header: 'Quantity', kind: 'number' },
  { key: 'gross', header: 'Gross', kind: 'money' },
  { key: 'discount', header: 'Discount', kind: 'money' },
  { key: 'net', header: 'Net', kind: 'money' },
]

const figure = (row: ReportRow, key: string): number => (typeof row[key] === 'number' ? row[key] : 0)

// Up to twelve periods of sales side by side.
export function SalesComparisonReport() {
  const { formatCurrency } = useSettings()
  const money = (amount: number) => formatCurrency(amount)
  const [periods, setPeriods] = useState(() => initialPeriods())
  const compare = useMutation({ mutationFn: (chosen: readonly ComparisonPeriod[]) => ReportsClient.salesComparison(chosen), retry: 0 })
  const rows = compare.data?.items ?? []
  const highest = highestPeriod(rows)
  const highestNet = highest ? compactValue(figure(highest, 'net'), money) : null
  const stats: Stat[] = rows.length === 0 ? [] : [
    { key: 'periods', label: 'PERIODS', value: numberText(rows.length) },
    { key: 'highest', label: 'HIGHEST PERIOD', value: highest ? cellText(highest, Columns[0], money) : '—' },
    { key: 'net', label: 'HIGHEST NET', value: highestNet?.text ?? '—', fullValue: highestNet?.fullText },
  ]
  const edit = (index: number, member: keyof ComparisonPeriod, value: string) => {
    setPeriods(periods.map((period, at) => (at === index ? { ...period, [member]: value } : period)))
  }
  const added = withAddedPeriod(periods)
  return (
    <DataPage className="report-page">
      <DataPage.StickyHeader>
        <DataPage.Title title="Sales Comparison" actions={<Link className="kit-button" to="/reporting/salesreport/allsales">Sales Report</Link>} />
      </DataPage.StickyHeader>
      <div className="report-panel report-periods">
        {periods.map((period, index) => (
          <div key={index} className="report-period-row" role="group" aria-label={period.label || `Period ${String(index + 1)}`}>
            <label>
              Label
              <input value={period.label} onChange={(event) => { edit(index, 'label', event.target.value) }} />
            </label>
            <label>
              From
              <input type="date" value={period.from} onChange={(event) => { edit(index, 'from', event.target.value) }} />
            </label>
            <label>
              To
              <input type="date" value={period.to} onChange={(event) => { edit(index, 'to', event.target.value) }} />
            </label>
            {periods.length > 1 && (
              <button type="button" className="kit-button" onClick={() => { setPeriods(periods.filter((_, at) => at !== index)) }}>
                Remove
              </button>
            )}
          </div>
        ))}
        <div className="report-kinds">
          <button type="button" className="kit-button" disabled={added === null} onClick={() => { if (added) setPeriods(added) }}>
            {`Add period (${String(periods.length)}/${String(MaxPeriods)})`}
          </button>
          <button type="button" className="kit-button kit-button--primary" disabled={compare.isPending} onClick={() => { compare.mutate(periods) }}>
            Compare
          </button>
        </div>
      </div>
      <DataPage.Stats stats={stats} />
      {rows.length > 1 && (
        <TrendChart
          title="Period comparison"
          labels={rows.map((row) => cellText(row, Columns[0], money))}
          series={[
            { label: 'Gross', values: rows.map((row) => figure(row, 'gross')), className: 'line-gross' },
            { label: 'Net', values: rows.map((row) => figure(row, 'net')), className: 'line-net' },
          ]}
        />
      )}
      <DataPage.Table<ReportRow>
        columns={Columns.map((column) => ({ key: column.key, header: column.header, className: column.kind === 'money' || column.kind === 'number' ? 'num' : undefined, render: (row) => cellText(row, column, money) }))}
        rows={rows}
        isLoading={compare.isPending}
        isError={compare.isError}
        error={new Error(`Failed to compare sales periods. ${describeError(compare.error, '')}`.trim())}
        onRetry={() => { compare.mutate(periods) }}
        emptyTitle="Choose periods to compare"
        emptyDescription="Add up to 12 periods, then select Compare."
        getRowKey={(row) => `${cellText(row, Columns[0], money)}:${cellText(row, Columns[1], money)}`}
      />
    </DataPage>
  )
}
