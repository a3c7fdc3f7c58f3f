import { useState } from 'react'
import { useQuery, useQueryClient } from '@tanstack/react-query'
import { Badge } from '../../kit/Badge.tsx'
import { Button } from '../../kit/Button.tsx'
import { DataPage, type DataColumn } from '../../kit/dataPage/index.ts'
import { SearchBar } from '../../kit/SearchBar.tsx'
import { deliveryStats, filteredOrders, pageOf, typeCount, type DeliveryFilters, type StatusFilter, type TypeTab } from './deliveryList.ts'
import { FilterStatuses, shownStatus, StatusTones, type DeliveryStatus } from './deliveryStatus.ts'
import { DeliveryOrderDetails } from './DeliveryOrderDetails.tsx'
import { exportDeliveryOrders } from './deliveryExport.ts'
import { LoadState } from './LoadState.tsx'
import { type DeliveryOrder } from './orderDeskService.ts'
import { OrderPrinting } from './orderPrinting.ts'
import { dateTimeText, deliveryDetailText, emptyText, money, orderStatusText, receiptOf } from './orderTexts.ts'
import { Pager } from './Pager.tsx'
import { PeriodBar } from './PeriodBar.tsx'
import { periodLabel, presetPeriod, type PeriodChoice } from './periods.ts'
import { deliveryOrderKeys } from './queryKeys.ts'
import { OrderDeskQueries } from './orderDeskQueries.ts'

const Types: readonly TypeTab[] = ['All', 'Pickup', 'Doorstep', 'Park']

const columns: DataColumn<DeliveryOrder>[] = [
  { key: 'createdAt', header: 'Date', render: (order) => dateTimeText(order.createdAt) },
  { key: 'receipt', header: 'Receipt', render: (order) => <bdi>{receiptOf(order)}</bdi> },
  { key: 'deliveryType', header: 'Type' },
  { key: 'customer', header: 'Customer', render: (order) => <span className="desk-two"><bdi>{order.customerName || '—'}</bdi><small>{order.customerPhone}</small></span> },
  { key: 'delivery', header: 'Delivery', render: (order) => <bdi>{deliveryDetailText(order)}</bdi> },
  {
    key: 'amount',
    header: 'Amount',
    className: 'num',
    render: (order) => (
      <span className="desk-two">
        {money(order.orderAmount)}
        {order.discountAmount > 0 && <small>{`Discount: -${money(order.discountAmount)}`}</small>}
        {order.deliveryFee > 0 && <small>{`Delivery: ${money(order.deliveryFee)}`}</small>}
      </span>
    ),
  },
  { key: 'orderStatus', header: 'Order Status', render: orderStatusText },
  { key: 'status', header: 'Status', render: (order) => <Badge tone={StatusTones[shownStatus(order.status)]}>{shownStatus(order.status)}</Badge> },
]

const FirstFilters: DeliveryFilters = { search: '', type: 'All', status: 'All Status' }

export function DeliveryOrdersTab({ company }: { company: string }) {
  const client = useQueryClient()
  const [period, setPeriod] = useState<PeriodChoice>(() => presetPeriod(30))
  const [filters, setFilters] = useState(FirstFilters)
  const [page, setPage] = useState(1)
  const [size, setSize] = useState(10)
  const [open, setOpen] = useState<string | null>(null)
  const key = deliveryOrderKeys.list({ from: period.from, to: period.to })
  const load = useQuery(OrderDeskQueries.deliveryOrders(period))

  // Any change of what is shown starts again on the first page.
  const filter = (change: Partial<DeliveryFilters>): void => {
    setFilters((current) => ({ ...current, ...change }))
    setPage(1)
  }
  const choosePeriod = (next: PeriodChoice): void => {
    setPeriod(next)
    setPage(1)
  }
  const statusChanged = (docRef: string, status: DeliveryStatus): void => {
    client.setQueryData<{ orders: DeliveryOrder[]; total: number }>(key, (data) => data && { ...data, orders: data.orders.map((order) => (order.docRef === docRef ? { ...order, status } : order)) })
  }

  const orders = load.data?.orders ?? []
  const shown = filteredOrders(orders, filters)
  const current = pageOf(shown, page, size)
  const stats = deliveryStats(orders, load.data?.total ?? 0)

  return (
    <div className="desk-tab">
      <div className="desk-toolbar">
        <PeriodBar period={period} onChange={choosePeriod} />
        <div className="desk-toolbar__actions">
          <Button size="sm" disabled={shown.length === 0} onClick={() => { exportDeliveryOrders(shown, period) }}>Export</Button>
          <Button size="sm" disabled={shown.length === 0} onClick={() => void OrderPrinting.all(shown)}>Print All</Button>
        </div>
      </div>
      <DataPage.Stats
        stats={[
          { key: 'total', label: 'TOTAL ORDERS', value: stats.total, sub: periodLabel(period) },
          { key: 'today', label: 'TODAY', value: stats.today, sub: stats.today > 0 ? 'New' : undefined },
          { key: 'active', label: 'ACTIVE', value: stats.active, sub: stats.active > 0 ? 'Needs action' : undefined },
          { key: 'revenue', label: 'DELIVERY REVENUE', value: money(stats.revenue), sub: `${money(stats.average)} avg` },
        ]}
      />
      <div className="desk-filters">
        <SearchBar value={filters.search} onChange={(search) => { filter({ search }) }} placeholder="Search by customer, receipt, pickup code…" size="small" />
        <DataPage.Tabs
          ariaLabel="Delivery type"
          tabs={Types.map((type) => ({ key: type, label: type, count: type === 'All' ? undefined : typeCount(orders, type) }))}
          activeKey={filters.type}
          onChange={(type) => { filter({ type: type as TypeTab }) }}
        />
        <select aria-label="Status" value={filters.status} onChange={(event) => { filter({ status: event.target.value as StatusFilter }) }}>
          {['All Status', ...FilterStatuses].map((status) => <option key={status} value={status}>{status}</option>)}
        </select>
        <span className="desk-range">{current.range}</span>
      </div>
      <LoadState loading={load.isPending} error={load.error} loadingText="Loading orders…" onRetry={() => void load.refetch()} />
      {load.isSuccess && (
        <>
          <DataPage.Table
            columns={columns}
            rows={current.rows}
            getRowKey={(order) => order.docRef}
            onRowClick={(order) => { setOpen((was) => (was === order.docRef ? null : order.docRef)) }}
            rowClassName={(order) => (order.docRef === open ? 'is-open' : undefined)}
            emptyTitle={emptyText(filters.search, 'No delivery orders found.')}
            renderAfterRow={(order) =>
              order.docRef === open && (
                <tr className="desk-details-row">
                  <td colSpan={columns.length}>
                    <DeliveryOrderDetails order={order} company={company} onStatusChanged={statusChanged} />
                  </td>
                </tr>
              )
            }
          />
          <Pager page={current.page} pages={current.pages} size={size} onPage={setPage} onSize={(next) => { setSize(next); setPage(1) }} />
        </>
      )}
    </div>
  )
}
