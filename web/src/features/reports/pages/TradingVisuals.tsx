import { useEffect } from 'react'
import { StateMessage } from '../../../kit/StateMessage.tsx'
import type { QueryParams } from '../services/queryString.ts'
import type { ReportRow } from '../services/reportPage.ts'
import { useCompleteReport } from '../services/useCompleteReport.ts'
import { numberText } from './reportFormat.ts'
import type { TradingConfig } from './tradingConfig.ts'
import { groupDetails, paymentMix, topFive } from './tradingFilters.ts'
import { TrendChart, type TrendSeries } from './TrendChart.tsx'

const TrendPeriods = 14
const sum = (rows: readonly ReportRow[], key: string) => rows.reduce((total, row) => total + (typeof row[key] === 'number' ? row[key] : 0), 0)

function TopList({ title, entries, money }: { title: string; entries: ReturnType<typeof topFive>; money: (amount: number) => string }) {
  return (
    <section className="report-panel report-top">
      <h2>{title}</h2>
      <ol>
        {entries.map((entry) => (
          <li key={entry.label}>
            <span>{entry.label}</span>
            <strong>{money(entry.amount)}</strong>
            <small>{`${numberText(entry.count)} transaction(s)`}</small>
          </li>
        ))}
      </ol>
    </section>
  )
}

// The payment mix, the largest groups and the trend of the last periods.
export function TradingVisuals({ config, groups, detailParams, margins, money, failureText }: { config: TradingConfig; groups: readonly ReportRow[]; detailParams: QueryParams; margins: boolean; money: (amount: number) => string; failureText: string }) {
  const report = useCompleteReport<ReportRow>()
  const { load } = report
  const paramsKey = JSON.stringify(detailParams)
  useEffect(() => {
    void load((cursor, signal) => config.details({ ...detailParams, pageSize: 10_000, cursor }, signal))
    // The parameters' text decides a new load.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [paramsKey, load, config])
  const days = groupDetails(report.rows, ['__day'], config.totalKeys).slice(-TrendPeriods)
  const series: TrendSeries[] =
    config.kind === 'transactions'
      ? [{ label: 'Amount', values: days.map((day) => day.totals.totalAmount), className: 'line-gross' }]
      : [
          { label: 'Gross', values: days.map((day) => day.totals.gross), className: 'line-gross' },
          { label: 'Net', values: days.map((day) => day.totals.net), className: 'line-net' },
          ...(margins ? [{ label: 'Profit', values: days.map((day) => day.totals.profit), className: 'line-profit' }] : []),
        ]
  const mix = paymentMix(Object.fromEntries(['cashAmount', 'cardAmount', 'bankAmount', 'creditAmount'].map((key) => [key, sum(groups, key)])))
  return (
    <div className="report-visuals">
      {config.kind === 'transactions' && mix.length > 0 && (
        <section className="report-panel">
          <h2>Payment mix</h2>
          <div className="report-mix" role="img" aria-label={mix.map((part) => `${part.label} ${(part.share * 100).toFixed(1)}%`).join(', ')}>
            {mix.map((part) => <span key={part.label} className={`mix-${part.label.toLowerCase()}`} style={{ flexGrow: part.share }} title={money(part.amount)}>{`${part.label} ${(part.share * 100).toFixed(1)}%`}</span>)}
          </div>
        </section>
      )}
      <div className="report-tops">
        {config.kind === 'transactions' ? (
          <TopList title="Top transaction groups" entries={topFive(groups, 'group', 'amount', 'count')} money={money} />
        ) : (
          <>
            <TopList title="Top products" entries={topFive(report.rows, 'productName', 'net')} money={money} />
            <TopList title="Top categories" entries={topFive(report.rows, 'category', 'net')} money={money} />
          </>
        )}
      </div>
      {report.error ? (
        <StateMessage kind="failed" title={failureText} />
      ) : (
        days.length > 0 && <TrendChart title={`Last ${String(days.length)} periods`} labels={days.map((day) => day.label)} series={series} />
      )}
    </div>
  )
}
