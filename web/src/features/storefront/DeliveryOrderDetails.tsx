import { Button } from '../../kit/Button.tsx'
import { Menu, MenuItem } from '../../kit/Menu.tsx'
import type { DeliveryStatus } from './deliveryStatus.ts'
import { DeliveryStatusButtons } from './DeliveryStatusButtons.tsx'
import { OrderItems } from './OrderItems.tsx'
import type { DeliveryOrder } from './orderDeskService.ts'
import { OrderPrinting } from './orderPrinting.ts'
import { money, paymentText, regionAreaText } from './orderTexts.ts'

interface Props {
  order: DeliveryOrder
  company: string
  onStatusChanged: (docRef: string, status: DeliveryStatus) => void
}

const Fact = ({ label, value }: { label: string; value: string }) => (
  <div>
    <dt>{label}</dt>
    <dd><bdi>{value}</bdi></dd>
  </div>
)

function PlaceFacts({ order }: { order: DeliveryOrder }) {
  if (order.deliveryType === 'Pickup') return <Fact label="Pickup code" value={order.pickupCode || '—'} />
  if (order.deliveryType === 'Doorstep') {
    return (
      <>
        <Fact label="Address" value={order.address || '—'} />
        <Fact label="Region / Area" value={regionAreaText(order) || '—'} />
        {order.chowdeckRef && <Fact label="Delivery partner ref" value={order.chowdeckRef} />}
      </>
    )
  }
  if (order.deliveryType === 'Park') return <Fact label="Region / Area" value={regionAreaText(order) || '—'} />
  return null
}

export function DeliveryOrderDetails({ order, company, onStatusChanged }: Props) {
  const bankPayer = order.paymentMethod === 'Bank' && order.payerAccountName !== ''
  return (
    <div className="desk-details">
      <dl className="desk-facts">
        <Fact label="Payment type" value={paymentText(order.paymentMethod)} />
        <Fact label="Outlet" value={order.outlet || '—'} />
        {order.paymentReference && order.paymentReference !== order.receiptNo && <Fact label="Payment reference" value={order.paymentReference} />}
        <Fact label="E-mail" value={order.customerEmail || '—'} />
        <PlaceFacts order={order} />
      </dl>
      {bankPayer && (
        <p className="desk-payer">
          <strong>Payer account: <bdi>{order.payerAccountName}</bdi></strong> Given by the customer at checkout — read it back to them to confirm before releasing the order.
        </p>
      )}
      {order.notes && <p className="desk-notes">Notes: <bdi>{order.notes}</bdi></p>}
      <OrderItems items={order.items} footer={[...(order.discountAmount > 0 ? [{ label: 'Discount', value: money(-order.discountAmount) }] : []), { label: 'Order total', value: money(order.orderAmount) }]} />
      <div className="desk-details__actions">
        <DeliveryStatusButtons order={order} onChanged={onStatusChanged} />
        <Menu trigger={<Button size="sm">Print</Button>}>
          <MenuItem title="Full tabular format on A4 paper" onSelect={() => void OrderPrinting.one(order, 'a4', company)}>Print A4 — Full tabular format on A4 paper</MenuItem>
          <MenuItem title="Compact receipt-style slip" onSelect={() => void OrderPrinting.one(order, 'slip', company)}>Print Slip — Compact receipt-style slip</MenuItem>
        </Menu>
      </div>
    </div>
  )
}
