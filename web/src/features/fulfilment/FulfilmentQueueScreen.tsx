import { useState } from 'react'
import { Link, useNavigate, useSearchParams } from 'react-router-dom'
import { Badge } from '../../kit/Badge.tsx'
import { Button } from '../../kit/Button.tsx'
import { DataPage, type DataColumn } from '../../kit/dataPage/index.ts'
import { describeError } from '../../platform/api/describeError.ts'
import { FulfilmentStatuses, invoicePath, statusLabel } from './fulfilmentRules.ts'
import type { QueueEntry } from './fulfilmentReaders.ts'
import { FulfilmentService, QueuePageSize } from './fulfilmentService.ts'
import { InvoiceActions } from './InvoiceActions.tsx'
import { refOf, type InvoiceActionsHost } from './invoiceHandOff.ts'
import { useFulfilmentQueue } from './useFulfilmentQueue.ts'
import './fulfilment.css'

const dateText = (value: string): string => {
  const parsed = new Date(value)
  return value === '' || Number.isNaN(parsed.getTime()) ? value : parsed.toLocaleString()
}

// The pro-forma invoices by fulfilment status, a page of 50 at a time.
export function FulfilmentQueueScreen({ actions }: { actions: InvoiceActionsHost }) {
  const [params, setParams] = useSearchParams()
  const navigate = useNavigate()
  const statuses = params.getAll('statuses').map(Number).filter((status) => FulfilmentStatuses.some((known) => known.id === status))
  const [search, setSearch] = useState('')
  const [page, setPage] = useState(0)
  const queue = useFulfilmentQueue(statuses, search.trim(), page * QueuePageSize)
  const rows = queue.data ?? []

  const chooseStatuses = (next: readonly number[]): void => {
    setPage(0)
    const query = new URLSearchParams()
    for (const status of next) query.append('statuses', String(status))
    setParams(query, { replace: true })
  }
  const toggle = (status: number): void => {
    chooseStatuses(statuses.includes(status) ? statuses.filter((chosen) => chosen !== status) : [...statuses, status].sort())
  }

  const open = (row: QueueEntry, mode: 'picking' | 'checking' | undefined): void => {
    navigate(invoicePath(row.invoiceId, mode))
  }

  const columns: DataColumn<QueueEntry>[] = [
    { key: 'invoiceNo', header: 'Invoice', render: (row) => <Link className="fulfilment-invoice-link" to={invoicePath(row.invoiceId)}>{row.invoiceNo}</Link> },
    { key: 'customer', header: 'Customer' },
    { key: 'itemCount', header: 'Lines', className: 'num', width: '80px' },
    { key: 'statusId', header: 'Status', render: (row) => <Badge>{statusLabel(row.statusId)}</Badge> },
    { key: 'enteredOn', header: 'Created', render: (row) => dateText(row.enteredOn) },
    {
      key: 'actions',
      header: 'Actions',
      render: (row) => (
        <div className="fulfilment-row-actions">
          <Button size="sm" onClick={() => { open(row, undefined); }}>
            View Details
          </Button>
          {row.statusId === 0 && (
            <Button size="sm" variant="primary" onClick={() => { open(row, 'picking'); }}>
              Start Picking
            </Button>
          )}
          {row.statusId === 1 && (
            <Button size="sm" variant="primary" onClick={() => { open(row, 'checking'); }}>
              Check & Box
            </Button>
          )}
          <InvoiceActions
            load={async () => refOf(await FulfilmentService.invoice(row.invoiceId))}
            statusId={row.statusId}
            offered={['edit', 'reprint']}
            {...actions}
            size="sm"
          />
        </div>
      ),
    },
  ]

  return (
    <DataPage>
      <DataPage.StickyHeader>
        <DataPage.Title title="Proforma Invoices" />
        <DataPage.SearchBar
          value={search}
          onChange={(value) => {
            setSearch(value)
            setPage(0)
          }}
          placeholder="Search invoices or customers"
        />
        <div className="fulfilment-filters" role="group" aria-label="Fulfilment status">
          <Button size="sm" selected={statuses.length === 0} onClick={() => { chooseStatuses([]); }}>
            All invoices
          </Button>
          {FulfilmentStatuses.map((status) => (
            <Button key={status.id} size="sm" selected={statuses.includes(status.id)} onClick={() => { toggle(status.id); }}>
              {status.label}
            </Button>
          ))}
        </div>
      </DataPage.StickyHeader>
      <DataPage.Table
        columns={columns}
        rows={rows}
        getRowKey={(row) => String(row.invoiceId)}
        isLoading={queue.isPending}
        isError={queue.isError}
        error={queue.isError ? new Error(describeError(queue.error, 'Unable to load fulfilment queue.')) : null}
        onRetry={() => void queue.refetch()}
        emptyTitle="No invoices found"
        emptyDescription="Change the filters or create a proforma invoice."
      />
      <DataPage.TableFooter>
        <div className="fulfilment-pages">
          <Button size="sm" disabled={page === 0} onClick={() => { setPage(page - 1); }}>
            Previous
          </Button>
          <span>{`Page ${String(page + 1)}`}</span>
          <Button size="sm" disabled={rows.length < QueuePageSize} onClick={() => { setPage(page + 1); }}>
            Next
          </Button>
        </div>
      </DataPage.TableFooter>
    </DataPage>
  )
}
