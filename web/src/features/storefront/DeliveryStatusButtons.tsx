import { useState } from 'react'
import { useQueryClient } from '@tanstack/react-query'
import { Alert } from '../../kit/Alert.tsx'
import { Button } from '../../kit/Button.tsx'
import { describeError } from '../../platform/api/describeError.ts'
import { UnconfirmedNotice, useWrite, type ReadBack, type WriteResult } from '../../shared/attemptKeys/index.ts'
import { DeliveryStatusNumbers, isDeliveryStatus, statusesFor, type DeliveryStatus } from './deliveryStatus.ts'
import { OrderDeskService, patchDeliveryStatus, type DeliveryOrder } from './orderDeskService.ts'
import { deliveryOrderKeys } from './queryKeys.ts'

const UpdateFailed = 'Failed to update status'

const statusNameOf = (number: number | undefined): DeliveryStatus | null => {
  const name = Object.entries(DeliveryStatusNumbers).find(([, value]) => value === number)?.[0]
  return name !== undefined && isDeliveryStatus(name) ? name : null
}

// The service knows a status change by no key, but an order holding the asked
// status is what landing it means: the order is read back from its day's list.
const deliveryStatusReadBack = (order: Pick<DeliveryOrder, 'docRef' | 'createdAt'>): ReadBack<{ status: number }, unknown> => ({
  read: async (_body, signal) => {
    const day = order.createdAt.slice(0, 10)
    const { orders } = await OrderDeskService.deliveryOrders({ from: day, to: day }, signal)
    return orders.find((found) => found.docRef === order.docRef)?.status ?? null
  },
  landed: (_before, after, body) => (after === statusNameOf(body.status) ? { result: null } : null),
  where: 'the delivery orders list',
})

interface Props {
  order: DeliveryOrder
  // Puts the new status into the loaded list.
  onChanged: (docRef: string, status: DeliveryStatus) => void
}

// A status change may move stock and sales at the service: after no answer the
// order is read back, and it is sent again only where it does not hold the status.
export function DeliveryStatusButtons({ order, onChanged }: Props) {
  const client = useQueryClient()
  const [failure, setFailure] = useState<string | null>(null)
  const write = useWrite<{ status: number }, unknown>({
    endpoint: patchDeliveryStatus,
    kind: 'delivery-status',
    scope: order.docRef,
    send: (body, signal) => OrderDeskService.updateDeliveryStatus(order.docRef, body, signal),
    readBack: deliveryStatusReadBack(order),
  })
  // A confirmed change replaces the order's status in the loaded list; only
  // after no answer is the list read again, to show what the service holds.
  const settle = (outcome: WriteResult<unknown>, status: DeliveryStatus | null): void => {
    if (outcome.kind === 'confirmed' && status !== null) onChanged(order.docRef, status)
    else if (outcome.kind === 'refused') setFailure(describeError(outcome.error, UpdateFailed))
    else if (outcome.kind === 'unconfirmed') void client.invalidateQueries({ queryKey: deliveryOrderKeys.lists() })
  }
  const current = isDeliveryStatus(order.status) ? order.status : null

  const choose = async (status: DeliveryStatus): Promise<void> => {
    setFailure(null)
    settle(await write.submit({ status: DeliveryStatusNumbers[status] }), status)
  }
  const retry = async (): Promise<void> => {
    const status = statusNameOf(write.body?.status)
    settle(await write.retry(), status)
  }

  return (
    <div className="desk-status">
      <p className="desk-label">Delivery status</p>
      <div className="desk-status__buttons" role="group" aria-label="Delivery status">
        {statusesFor(order.deliveryType).map((status) => (
          <Button key={status} size="sm" variant={status === current ? 'primary' : 'secondary'} selected={status === current} disabled={status === current || write.locked} onClick={() => void choose(status)}>
            {status}
          </Button>
        ))}
      </div>
      {failure && <Alert>{failure}</Alert>}
      <UnconfirmedNotice write={write} onRetry={() => void retry()} />
    </div>
  )
}
