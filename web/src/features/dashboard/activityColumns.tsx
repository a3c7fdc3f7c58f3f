import type { ReactNode } from 'react'
import { Badge } from '../../kit/Badge.tsx'
import { textOf } from '../../platform/storage/storedRow.ts'
import type { ActivityType } from './activityTypes.ts'
import { dateText, quantityText } from './dashboardFigures.ts'
import type { ActivityRow } from './dashboardService.ts'

export interface Column {
  header: string
  cell: (row: ActivityRow) => ReactNode
}

const plain = (field: string) => (row: ActivityRow): ReactNode => textOf(row[field])
const orDash = (field: string) => (row: ActivityRow): ReactNode => textOf(row[field]) || '—'
const price = (value: unknown): string => (Number(value) || 0).toFixed(2)
const TransferStatus: Readonly<Record<number, string>> = { 0: 'Initiated', 1: 'In Transit', 2: 'Received' }

const code: Column = { header: 'Code', cell: plain('code') }
const product: Column = { header: 'Product', cell: plain('description') }
const unit: Column = { header: 'Unit', cell: plain('unit') }
const category: Column = { header: 'Category', cell: plain('category') }
const enteredBy: Column = { header: 'Entered By', cell: plain('enteredBy') }
const enteredOn: Column = { header: 'Date', cell: (row) => dateText(row.enteredOn) }
const date: Column = { header: 'Date', cell: (row) => dateText(row.date) }

export const ActivityColumns: Readonly<Record<ActivityType, readonly Column[]>> = {
  lowstock: [
    code,
    product,
    { header: 'Current Qty', cell: (row) => <span className="text-danger">{quantityText(row.quantity)}</span> },
    { header: 'Reorder Level', cell: (row) => quantityText(row.reorderLevel) },
    unit,
    category,
    { header: 'Department', cell: plain('department') },
  ],
  expiring: [
    code,
    product,
    { header: 'Batch', cell: orDash('batch') },
    { header: 'Expiry Date', cell: (row) => <span className="text-danger">{dateText(row.expiryDate)}</span> },
    unit,
    category,
  ],
  refunds: [
    { header: 'Refund #', cell: plain('refundId') },
    { header: 'Receipt No', cell: plain('receiptNo') },
    enteredBy,
    enteredOn,
    {
      header: 'Status',
      cell: (row) => <Badge tone={row.status === 'Pending' ? 'warning' : 'info'}>{textOf(row.status)}</Badge>,
    },
  ],
  transfers: [
    { header: 'Transfer #', cell: plain('transferNo') },
    { header: 'Destination', cell: plain('destination') },
    date,
    { header: 'Raised By', cell: plain('username') },
    { header: 'Status', cell: (row) => TransferStatus[Number(row.statusId)] ?? 'Unknown' },
  ],
  newprices: [
    code,
    product,
    { header: 'Old Price', cell: (row) => <s>{price(row.oldPrice)}</s> },
    { header: 'New Price', cell: (row) => <span className="text-success">{price(row.newPrice)}</span> },
    { header: 'Changed By', cell: plain('changedBy') },
    date,
  ],
  receives: [{ header: 'Order #', cell: plain('orderNo') }, { header: 'Outlet', cell: orDash('outlet') }, enteredBy, enteredOn],
}
