import { Badge } from '../../kit/Badge.tsx'
import { Button } from '../../kit/Button.tsx'
import { Table, TableHead } from '../../kit/Table.tsx'
import { dayText } from '../../shared/format/formatters.ts'
import { rowKey, type ListRow } from './listRows.ts'
import { OrderStatusTexts, UnassignedText, type PurchaseOrder } from './orders/purchaseOrder.ts'
import { mayRecordPayment, paymentState, StateTones } from './paymentState.ts'
import type { Supply } from './supplyService.ts'

interface Props {
  rows: readonly ListRow[]
  now: Date
  canPay: boolean
  canCorrect: boolean
  // The order being converted, while it is.
  converting: number | null
  onDetail: (supply: Supply) => void
  onEdit: (supply: Supply) => void
  onPay: (supply: Supply) => void
  onViewOrder: (order: PurchaseOrder) => void
  onConvert: (order: PurchaseOrder) => void
}

function StateCell({ supply, now }: { supply: Supply; now: Date }) {
  const state = paymentState(supply, now, dayText)
  if (state === null) return null
  return (
    <>
      <Badge tone={StateTones[state.kind]}>{state.label}</Badge>
      {state.note && <span className="stock-purchases__note">{state.note}</span>}
    </>
  )
}

type PurchaseActions = Pick<Props, 'now' | 'canPay' | 'canCorrect' | 'onDetail' | 'onEdit' | 'onPay'>

function PurchaseRow({ supply, now, canPay, canCorrect, onDetail, onEdit, onPay }: PurchaseActions & { supply: Supply }) {
  return (
    <tr>
      <td>{supply.receiptNo || `#${String(supply.id)}`}</td>
      <td>
        <bdi>{supply.supplier}</bdi>
      </td>
      <td>
        <bdi>{supply.store}</bdi>
      </td>
      <td>{dayText(supply.date)}</td>
      <td>
        <StateCell supply={supply} now={now} />
      </td>
      <td>
        <Button size="sm" variant="ghost" onClick={() => { onDetail(supply) }}>
          See Details
        </Button>
        {canCorrect && (
          <Button size="sm" variant="ghost" onClick={() => { onEdit(supply) }}>
            Edit
          </Button>
        )}
        {canPay && mayRecordPayment(supply) && (
          <Button size="sm" variant="ghost" onClick={() => { onPay(supply) }}>
            Record Payment
          </Button>
        )}
      </td>
    </tr>
  )
}

// An order awaiting its stock: only an open one can still become a purchase.
function OrderRow({ order, converting, onViewOrder, onConvert }: Pick<Props, 'converting' | 'onViewOrder' | 'onConvert'> & { order: PurchaseOrder }) {
  return (
    <tr>
      <td>{order.orderNo || `#${String(order.orderId)}`}</td>
      <td>
        <bdi>{order.supplier || UnassignedText}</bdi>
      </td>
      <td>
        <bdi>{order.receivingStore || 'Choose when receiving'}</bdi>
      </td>
      <td>{dayText(order.enteredOn)}</td>
      <td>
        <Badge tone="info">Order</Badge>
        <span className="stock-purchases__note">{OrderStatusTexts[order.statusId] ?? String(order.statusId)}</span>
      </td>
      <td>
        <Button size="sm" variant="ghost" onClick={() => { onViewOrder(order) }}>
          View order
        </Button>
        {order.statusId === 0 && (
          <Button size="sm" variant="ghost" busy={converting === order.orderId} busyText="Preparing..." disabled={converting !== null} onClick={() => { onConvert(order) }}>
            Convert to Purchase
          </Button>
        )}
      </td>
    </tr>
  )
}

// The purchases and orders shown, each purchase with its payment state.
export function SuppliesTable({ rows, converting, onViewOrder, onConvert, ...actions }: Props) {
  return (
    <Table label="Stock purchases">
      <TableHead titles={['Receipt #', 'Supplier', 'Store', 'Date', 'Status', 'Actions']} />
      <tbody>
        {rows.map((row) =>
          row.kind === 'purchase' ? (
            <PurchaseRow key={rowKey(row)} supply={row.supply} {...actions} />
          ) : (
            <OrderRow key={rowKey(row)} order={row.order} converting={converting} onViewOrder={onViewOrder} onConvert={onConvert} />
          ),
        )}
      </tbody>
    </Table>
  )
}
