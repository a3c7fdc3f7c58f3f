import { Link } from 'react-router-dom'
import { useState } from 'react'
import { useSettings } from '../../../platform/settings/useSettings.ts'
import { StockSummaryClient } from '../services/reportClients.ts'
import type { ReportRow } from '../services/reportPage.ts'
import { monthToDateInputs } from '../services/reportPeriod.ts'
import { CompleteReportPage } from './CompleteReportPage.tsx'
import { ExportButton } from './ExportButton.tsx'
import { numberText, total, type ReportColumn } from './reportFormat.ts'
import { TransferDetailsDialog } from '../stock/TransferDetailsDialog.tsx'
import { transferStatusText } from '../stock/transferItems.ts'

const Base = '/reporting/inventoryreport/stocksummary'
const noPeriod = { from: '', to: '', search: '' }
const RefreshButton = ({ onClick }: { onClick: () => void }) => (
  <button type="button" className="kit-button" onClick={onClick}>
    Refresh
  </button>
)
const count = (label: string, value: number) => ({ key: label, label, value: numberText(value) })

const ReorderColumns: ReportColumn[] = [
  { key: 'code', header: 'Code' },
  { key: 'description', header: 'Product' },
  { key: 'outlet', header: 'Outlet' },
  { key: 'category', header: 'Category' },
  { key: 'onHand', header: 'On Hand', kind: 'number' },
  { key: 'reorderLevel', header: 'Reorder Level', kind: 'number' },
  { key: 'shortage', header: 'Shortage', kind: 'number' },
  { key: 'suggestedOrder', header: 'Suggested Order', kind: 'number' },
]

const summaryNumber = (summary: Record<string, unknown> | undefined, key: string, fallback: number): number =>
  typeof summary?.[key] === 'number' ? summary[key] : fallback

export function ReorderReport() {
  return (
    <CompleteReportPage
      title="Stock Report — Reorder"
      mode="none"
      initial={noPeriod}
      columns={ReorderColumns}
      fetchPage={(filters, cursor, signal) => StockSummaryClient.reorder({ search: filters.search, cursor }, signal)}
      stats={(rows, first) => [
        count('PRODUCTS TO REORDER', first?.totalCount ?? rows.length),
        count('TOTAL SHORTAGE', summaryNumber(first?.summary, 'totalShortage', total(rows, 'shortage'))),
        count('SUGGESTED ORDER', summaryNumber(first?.summary, 'totalSuggested', total(rows, 'suggestedOrder'))),
        count('LOADED', rows.length),
      ]}
      emptyTitle="No products need reordering"
      emptyDescription="Stock levels are above their reorder thresholds."
      failureText="Failed to load the reorder report."
      actions={(_filters, refresh) => (
        <>
          <Link className="kit-button" to={Base}>Stock Summary</Link>
          <RefreshButton onClick={refresh} />
        </>
      )}
    />
  )
}

const PositionColumns: ReportColumn[] = [
  { key: 'code', header: 'Code' },
  { key: 'description', header: 'Product' },
  { key: 'store', header: 'Store' },
  { key: 'category', header: 'Category' },
  { key: 'unit', header: 'Unit' },
  { key: 'balance', header: 'Balance', kind: 'number' },
]

export function PositionReport() {
  return (
    <CompleteReportPage
      title="Stock Report — Position"
      mode="none"
      initial={noPeriod}
      columns={PositionColumns}
      fetchPage={(filters, cursor, signal) => StockSummaryClient.position({ search: filters.search, cursor }, signal)}
      stats={(rows, first) => [
        count('PRODUCTS', new Set(rows.map((row) => row.code)).size),
        count('STORE POSITIONS', first?.totalCount ?? rows.length),
        count('TOTAL QUANTITY', total(rows, 'balance')),
        count('LOADED', rows.length),
      ]}
      emptyTitle="No stock positions"
      emptyDescription="No products match the current filters."
      failureText="Failed to load the stock position report."
      actions={(filters, refresh) => (
        <>
          <Link className="kit-button" to={Base}>Stock Activity</Link>
          <Link className="kit-button" to={`${Base}/valuation`}>Valuation</Link>
          <ExportButton request={() => ({ report: 'stock-position', productSearch: filters.search })} />
          <RefreshButton onClick={refresh} />
        </>
      )}
    />
  )
}

const TransferColumns: ReportColumn[] = [
  { key: 'movementNo', header: 'Transfer #' },
  { key: 'date', header: 'Date', kind: 'date' },
  { key: 'fromStore', header: 'From' },
  { key: 'toStore', header: 'To' },
  { key: 'createdBy', header: 'Created By' },
  { key: 'statusText', header: 'Status' },
  { key: 'receivedBy', header: 'Received By' },
  { key: 'totalValue', header: 'Value', kind: 'money' },
]

export function TransfersReport() {
  const { formatCurrency } = useSettings()
  const [chosen, setChosen] = useState<ReportRow | null>(null)
  return (
    <>
      <CompleteReportPage
        title="Stock Report — Transfers"
        mode="dateTime"
        initial={{ ...monthToDateInputs(), search: '' }}
        columns={TransferColumns}
        fetchPage={async (filters, cursor, signal) => {
          const page = await StockSummaryClient.transfers({ from: filters.from, to: filters.to, search: filters.search, cursor }, signal)
          return { ...page, items: page.items.map((row) => ({ ...row, statusText: transferStatusText(row.transferStatus) })) }
        }}
        stats={(rows) => {
          const values = rows.map((row) => row.totalValue).filter((value) => typeof value === 'number')
          return [
            count('TRANSFERS', rows.length),
            count('IN TRANSIT', rows.filter((row) => Number(row.transferStatus) !== 1).length),
            count('COMPLETED', rows.filter((row) => Number(row.transferStatus) === 1).length),
            { key: 'value', label: 'TOTAL VALUE', value: values.length === 0 && rows.length > 0 ? 'Restricted' : formatCurrency(values.reduce((a, b) => a + b, 0)) },
          ]
        }}
        emptyTitle="No transfers"
        emptyDescription="No transfers match the selected period."
        failureText="Failed to load the transfers report."
        onRowClick={setChosen}
        actions={(filters) => <ExportButton request={() => ({ report: 'transfers', from: filters.from, to: filters.to, search: filters.search })} failureText="Failed to export the transfers report." />}
      />
      {chosen && <TransferDetailsDialog transferId={String(chosen.id)} known={chosen} title={() => `Transfer ${String(chosen.movementNo)}`} onClose={() => { setChosen(null) }} />}
    </>
  )
}
