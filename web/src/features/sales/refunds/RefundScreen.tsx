import { useState } from 'react'
import { Plus, RefreshCw } from 'lucide-react'
import { Badge } from '../../../kit/Badge.tsx'
import { Button, IconButton } from '../../../kit/Button.tsx'
import { DataPage, type DataColumn } from '../../../kit/dataPage/index.ts'
import { describeError } from '../../../platform/api/describeError.ts'
import { dateText } from '../../../shared/dates/dateTimeText.ts'
import { RefundDetailDialog } from './RefundDetailDialog.tsx'
import { RefundDialog } from './RefundDialog.tsx'
import { useActiveRefunds } from './refundQueries.ts'
import { RefundStatus, type ActiveRefund } from './refundService.ts'
import './refunds.css'

export interface RefundScreenProps {
  // The refund role (15): creates and authorises without an approval.
  canRefundDirectly: boolean
  refundPaymentTypes: unknown
  formatMoney: (amount: number) => string
}

const statusText = (refund: ActiveRefund): string =>
  refund.statusId === RefundStatus.pending ? 'Pending' : refund.statusId === RefundStatus.authorised ? 'Authorized' : refund.statusName

const searchRefunds = (refunds: readonly ActiveRefund[], search: string): ActiveRefund[] => {
  const wanted = search.trim().toLowerCase()
  return refunds.filter((refund) => wanted === '' || refund.receiptNo.toLowerCase().includes(wanted) || refund.enteredBy.toLowerCase().includes(wanted))
}

// "Sales Refund": the active refunds, a new refund, and each refund's authorisation and payment.
export function RefundScreen({ canRefundDirectly, refundPaymentTypes, formatMoney }: RefundScreenProps) {
  const refunds = useActiveRefunds()
  const [search, setSearch] = useState('')
  const [creating, setCreating] = useState(false)
  const [open, setOpen] = useState<ActiveRefund | null>(null)
  const after = (changed: boolean): void => {
    if (changed) void refunds.refetch()
  }

  const columns: DataColumn<ActiveRefund>[] = [
    {
      key: 'status',
      header: 'Status',
      render: (refund) => <Badge tone={refund.statusId === RefundStatus.authorised ? 'info' : 'warning'}>{statusText(refund)}</Badge>,
    },
    {
      key: 'receiptNo',
      header: 'Receipt',
      render: (refund) => (
        <span className="refund-receipt-cell">
          <strong>#{refund.receiptNo}</strong>
          <span>
            {dateText(refund.date)} · {refund.enteredBy}
          </span>
        </span>
      ),
    },
    { key: 'date', header: 'Date', render: (refund) => dateText(refund.date) },
    { key: 'enteredBy', header: 'Entered By' },
    { key: 'items', header: 'Items', className: 'num', render: (refund) => refund.items.length },
    { key: 'totalAmount', header: 'Total', className: 'num', render: (refund) => formatMoney(refund.totalAmount) },
  ]

  return (
    <DataPage className="refund-screen">
      <DataPage.StickyHeader>
        <DataPage.Title
          title="Sales Refund"
          actions={
            <>
              <IconButton
                label="Refresh"
                variant="secondary"
                disabled={refunds.isFetching}
                icon={<RefreshCw aria-hidden="true" size={18} className={refunds.isFetching ? 'kit-spin' : undefined} />}
                onClick={() => void refunds.refetch()}
              />
              <Button
                variant="primary"
                icon={<Plus aria-hidden="true" size={18} />}
                onClick={() => {
                  setCreating(true)
                }}
              >
                New Refund
              </Button>
            </>
          }
        />
        <DataPage.SearchBar value={search} onChange={setSearch} placeholder="Search by receipt or entered by…" />
      </DataPage.StickyHeader>
      <DataPage.Table
        columns={columns}
        rows={searchRefunds(refunds.data ?? [], search)}
        getRowKey={(refund) => refund.refundId}
        onRowClick={setOpen}
        isLoading={refunds.isPending}
        isError={refunds.isError}
        error={refunds.isError ? describeError(refunds.error, 'Failed to load refunds.') : null}
        onRetry={() => void refunds.refetch()}
        emptyTitle="No active refunds"
        emptyDescription="Create a new refund using the button above."
      />
      {creating && (
        <RefundDialog
          canRefundDirectly={canRefundDirectly}
          formatMoney={formatMoney}
          onClose={(changed) => {
            setCreating(false)
            after(changed)
          }}
        />
      )}
      {open && (
        <RefundDetailDialog
          refund={open}
          canRefundDirectly={canRefundDirectly}
          refundPaymentTypes={refundPaymentTypes}
          formatMoney={formatMoney}
          onClose={(changed) => {
            setOpen(null)
            after(changed)
          }}
        />
      )}
    </DataPage>
  )
}
