import { useState } from 'react'
import { useNavigate, useParams } from 'react-router-dom'
import { Alert } from '../../../kit/Alert.tsx'
import { Button } from '../../../kit/Button.tsx'
import { Card } from '../../../kit/Card.tsx'
import { PageHeader } from '../../../kit/PageHeader.tsx'
import { StateMessage } from '../../../kit/StateMessage.tsx'
import { Table, TableHead } from '../../../kit/Table.tsx'
import { describeError } from '../../../platform/api/describeError.ts'
import { downloadBlob } from '../../../platform/export/csv.ts'
import { dayText, nairaText, quantityText } from '../../../shared/format/formatters.ts'
import { orderCsv } from './orderCsv.ts'
import { downloadOrderPdf } from './orderPdf.ts'
import { usePurchaseOrder } from './orderQueries.ts'
import { estimatedTotal, itemTotal, orderFileName, OrderStatusTexts, UnassignedText, type PurchaseOrder } from './purchaseOrder.ts'
import { useReceiveOrder } from './useReceiveOrder.ts'

function OrderItems({ order }: { order: PurchaseOrder }) {
  return (
    <Table label="Order items">
      <TableHead titles={['Code', 'Product', 'Unit', 'Quantity', 'Agreed price', 'Total']} />
      <tbody>
        {order.items.map((item) => (
          <tr key={item.productId}>
            <td>{item.code}</td>
            <td>{item.description}</td>
            <td>{item.unit}</td>
            <td>{quantityText(item.quantity)}</td>
            <td>{item.agreedPrice === null ? '—' : nairaText(item.agreedPrice)}</td>
            <td>{nairaText(itemTotal(item))}</td>
          </tr>
        ))}
      </tbody>
    </Table>
  )
}

// "Order Details": what was ordered, its files, and receiving it as a purchase.
export function OrderDetailScreen({ backTo }: { backTo: string }) {
  const navigate = useNavigate()
  const orderId = Number(useParams().orderId)
  const order = usePurchaseOrder(orderId)
  const receive = useReceiveOrder()
  const [pdfProblem, setPdfProblem] = useState<string | null>(null)
  const [converting, setConverting] = useState(false)
  if (order.isError) return <StateMessage kind="failed" title={describeError(order.error, 'This purchase order could not be loaded.')} action={<Button onClick={() => { navigate(backTo) }}>Back to purchases</Button>} />
  if (!order.isSuccess) return <p role="status">Loading…</p>
  const held = order.data
  const totalQuantity = held.items.reduce((sum, item) => sum + item.quantity, 0)
  return (
    <div className="purchase-order">
      <PageHeader
        title="Order Details"
        subtitle={held.orderNo}
        tools={
          <>
            <Button onClick={() => { navigate(backTo) }}>Back</Button>
            <Button onClick={() => void downloadOrderPdf(held).then(setPdfProblem)}>Download PDF</Button>
            <Button onClick={() => { downloadBlob(orderFileName(held.orderNo, 'csv'), orderCsv(held), 'text/csv;charset=utf-8;') }}>Download CSV</Button>
            {held.statusId === 0 && (
              <Button variant="primary" busy={converting} busyText="Preparing..." onClick={() => { setConverting(true); void receive(held.orderId).finally(() => { setConverting(false) }) }}>
                Convert to Purchase
              </Button>
            )}
          </>
        }
      />
      {pdfProblem && <Alert>{pdfProblem}</Alert>}
      <Card title="Order">
        <dl className="purchase-orders__counts">
          <div><dt>Supplier</dt><dd>{held.supplier || UnassignedText}</dd></div>
          <div><dt>Date</dt><dd>{dayText(held.enteredOn)}</dd></div>
          <div><dt>Entered by</dt><dd>{held.enteredBy || '—'}</dd></div>
          <div><dt>Status</dt><dd>{OrderStatusTexts[held.statusId] ?? String(held.statusId)}</dd></div>
          <div><dt>Total Items</dt><dd>{held.items.length}</dd></div>
          <div><dt>Total Qty</dt><dd>{quantityText(totalQuantity)}</dd></div>
          <div><dt>Estimated Total</dt><dd>{nairaText(estimatedTotal(held))}</dd></div>
        </dl>
      </Card>
      <Card title="Items">
        <OrderItems order={held} />
        {held.remarks && <p><strong>Remarks:</strong> {held.remarks}</p>}
      </Card>
    </div>
  )
}
