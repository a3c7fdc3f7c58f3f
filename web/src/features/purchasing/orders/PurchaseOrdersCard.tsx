import { useState } from 'react'
import { useQueryClient } from '@tanstack/react-query'
import { useNavigate } from 'react-router-dom'
import { Badge } from '../../../kit/Badge.tsx'
import { Button } from '../../../kit/Button.tsx'
import { Card } from '../../../kit/Card.tsx'
import { Input } from '../../../kit/Field.tsx'
import { askConfirm } from '../../../kit/pageDialogs.ts'
import { Table, TableHead } from '../../../kit/Table.tsx'
import { showToast } from '../../../kit/toastStore.ts'
import { describeError } from '../../../platform/api/describeError.ts'
import { dayText } from '../../../shared/format/formatters.ts'
import { InventoryOperationsService } from '../../../shared/inventoryOperations/inventoryOperationsService.ts'
import { PostingPaths } from '../postingPaths.ts'
import { purchaseOrderKeys, usePurchaseOrders } from './orderQueries.ts'
import { OrderStatusTexts, UnassignedText, type PurchaseOrder } from './purchaseOrder.ts'
import { useReceiveOrder } from './useReceiveOrder.ts'
import { isolatedText } from '../../../kit/isolatedText.ts'

const matches = (order: PurchaseOrder, search: string): boolean =>
  search === '' || [order.orderNo, order.supplier, order.receivingStore, order.outlet].some((text) => text.toLowerCase().includes(search))

// "Purchase Orders": what is to be ordered from suppliers, received later as purchases.
export function PurchaseOrdersCard() {
  const navigate = useNavigate()
  const client = useQueryClient()
  const orders = usePurchaseOrders()
  const receive = useReceiveOrder()
  const [search, setSearch] = useState('')
  const all = orders.data ?? []
  const shown = all.filter((order) => matches(order, search.trim().toLowerCase()))
  const remove = async (order: PurchaseOrder) => {
    if (!(await askConfirm('Delete order', `Delete purchase order ${order.orderNo}?`, 'Delete order'))) return
    try {
      await InventoryOperationsService.deletePurchaseRequest(order.orderId)
      showToast('Purchase order deleted.', 'success')
    } catch (error) {
      showToast(describeError(error, 'The purchase order could not be deleted.'), 'error')
    }
    await client.invalidateQueries({ queryKey: purchaseOrderKeys.all })
  }
  return (
    <Card className="purchase-orders" title="Purchase Orders" label="Purchase Orders">
      <p className="muted">Prepare supplier orders, review proposed quantities, then receive them through Stock Purchases.</p>
      <dl className="purchase-orders__counts">
        <div><dt>Orders</dt><dd>{all.length}</dd></div>
        <div><dt>Open</dt><dd>{all.filter((order) => order.statusId === 0).length}</dd></div>
        <div><dt>Products</dt><dd>{all.reduce((sum, order) => sum + order.itemCount, 0)}</dd></div>
      </dl>
      <Input type="search" aria-label="Filter purchase orders" placeholder="Order, supplier, store or outlet" value={search} onChange={(event) => { setSearch(event.target.value) }} />
      {orders.isError && <p role="alert">Purchase orders could not be loaded.</p>}
      {shown.length > 0 && (
        <Table label="Purchase orders">
          <TableHead titles={['Order', 'Date', 'Supplier', 'Receiving store', 'Items', 'Status', '']} />
          <tbody>
            {shown.map((order) => (
              <tr key={order.orderId}>
                <td>{order.orderNo}</td>
                <td>{dayText(order.enteredOn)}</td>
                <td>{order.supplier || UnassignedText}</td>
                <td>{order.receivingStore || 'Choose when receiving'}</td>
                <td>{order.itemCount}</td>
                <td><Badge tone={order.statusId === 0 ? 'warning' : 'neutral'}>{OrderStatusTexts[order.statusId] ?? String(order.statusId)}</Badge></td>
                <td className="purchase-orders__actions">
                  <Button size="sm" aria-label={`View order ${isolatedText(order.orderNo)}`} onClick={() => { navigate(PostingPaths.order(order.orderId)) }}>View order</Button>
                  {order.statusId === 0 && (
                    <>
                      <Button size="sm" aria-label={`Receive as purchase: ${isolatedText(order.orderNo)}`} onClick={() => void receive(order.orderId)}>Receive as purchase</Button>
                      <Button size="sm" variant="ghost" aria-label={`Delete order ${isolatedText(order.orderNo)}`} onClick={() => void remove(order)}>Delete order</Button>
                    </>
                  )}
                </td>
              </tr>
            ))}
          </tbody>
        </Table>
      )}
    </Card>
  )
}
