import { useState } from 'react'
import { useQuery } from '@tanstack/react-query'
import { Button } from '../../kit/Button.tsx'
import { DataPage, type DataColumn } from '../../kit/dataPage/index.ts'
import { isoDate } from '../../platform/export/csv.ts'
import { describeError } from '../../platform/api/describeError.ts'
import { useSettings } from '../../platform/settings/useSettings.ts'
import { type SalesOrder } from './orderDeskService.ts'
import { dateTimeText, orderStatusText } from './orderTexts.ts'
import { OrderDeskQueries } from './orderDeskQueries.ts'

type StatusChoice = 'All orders' | 'Pending' | 'Complete'
const Choices: readonly StatusChoice[] = ['All orders', 'Pending', 'Complete']
const DayMs = 86_400_000

const rowKey = (order: SalesOrder): string => order.orderReference || `journal-${String(order.journalId)}`

// The storefront's orders as they post to sales, by the local calendar; a
// changed period is its own query, so a late reply of an earlier one is never shown.
export function SalesOrdersTab() {
  const { formatCurrency } = useSettings()
  const [from, setFrom] = useState(() => isoDate(new Date(Date.now() - 30 * DayMs)))
  const [to, setTo] = useState(() => isoDate())
  const [choice, setChoice] = useState<StatusChoice>('All orders')
  const load = useQuery(OrderDeskQueries.salesOrders(from, to))

  const columns: DataColumn<SalesOrder>[] = [
    { key: 'date', header: 'Date', render: (order) => dateTimeText(order.date) },
    { key: 'receipt', header: 'Receipt / Reference', render: (order) => <bdi>{order.receiptNo || order.orderReference || '—'}</bdi> },
    { key: 'customer', header: 'Customer', render: (order) => <bdi>{order.customer || '—'}</bdi> },
    { key: 'outlet', header: 'Store', render: (order) => <bdi>{order.outlet || '—'}</bdi> },
    { key: 'status', header: 'Order Status', render: orderStatusText },
    { key: 'amount', header: 'Amount', className: 'num', render: (order) => formatCurrency(order.amount) },
  ]
  const rows = (load.data ?? []).filter((order) => choice === 'All orders' || orderStatusText(order) === choice)

  return (
    <div className="desk-tab">
      <div className="desk-toolbar">
        <div className="desk-period" role="group" aria-label="Period">
          <label>
            From
            <input type="date" value={from} max={to} onChange={(event) => { setFrom(event.target.value) }} />
          </label>
          <label>
            To
            <input type="date" value={to} min={from} onChange={(event) => { setTo(event.target.value) }} />
          </label>
        </div>
        <select aria-label="Order status" value={choice} onChange={(event) => { setChoice(event.target.value as StatusChoice) }}>
          {Choices.map((option) => <option key={option} value={option}>{option}</option>)}
        </select>
      </div>
      <p className="desk-note">Pending orders have not posted a sale or payment. Complete orders have posted to Sales.</p>
      {load.isError ? (
        <div className="desk-state" role="alert">
          <p>{describeError(load.error, 'Failed to load sales orders.')}</p>
          <Button size="sm" onClick={() => void load.refetch()}>Try again</Button>
        </div>
      ) : (
        <DataPage.Table
          columns={columns}
          rows={rows}
          getRowKey={rowKey}
          isLoading={load.isPending}
          emptyTitle="No sales orders"
          emptyDescription="Try another date range or order status."
        />
      )}
    </div>
  )
}
