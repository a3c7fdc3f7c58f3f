import { useState } from 'react'
import { useQueryClient } from '@tanstack/react-query'
import { Alert } from '../../kit/Alert.tsx'
import { Button } from '../../kit/Button.tsx'
import { describeError } from '../../platform/api/describeError.ts'
import { UnconfirmedNotice, useKeyedWrite } from '../../shared/attemptKeys/index.ts'
import { DeliveryStatusNumbers, isDeliveryStatus, statusesFor, type DeliveryStatus } from './deliveryStatus.ts'
import { OrderDeskService, type DeliveryOrder } from './orderDeskService.ts'
import { deliveryOrderKeys } from './queryKeys.ts'

const UpdateFailed = 'Failed to update status'

interface Props {
  order: DeliveryOrder
  // Puts the new status into the loaded list.
  onChanged: (docRef: string, status: DeliveryStatus) => void
}

// A status change may move stock and sales at the service: it goes out under
// a key, and after no answer the list is read back before a retry is offered.
export function DeliveryStatusButtons({ order, onChanged }: Props) {
  const client = useQueryClient()
  const [failure, setFailure] = useState<string | null>(null)
  const write = useKeyedWrite<{ status: number }, unknown>({
    kind: 'delivery-status',
    scope: order.docRef,
    send: (body, signal) => OrderDeskService.updateDeliveryStatus(order.docRef, body, signal),
    reload: () => client.invalidateQueries({ queryKey: deliveryOrderKeys.lists() }),
  })
  const current = isDeliveryStatus(order.status) ? order.status : null

  const choose = async (status: DeliveryStatus): Promise<void> => {
    setFailure(null)
    const outcome = await write.submit({ status: DeliveryStatusNumbers[status] })
    if (outcome.kind === 'confirmed') onChanged(order.docRef, status)
    else if (outcome.kind === 'refused') setFailure(describeError(outcome.error, UpdateFailed))
  }
  const retry = async (): Promise<void> => {
    const sent = write.body?.status
    const outcome = await write.retry()
    const status = Object.entries(DeliveryStatusNumbers).find(([, number]) => number === sent)?.[0]
    if (outcome.kind === 'confirmed' && status && isDeliveryStatus(status)) onChanged(order.docRef, status)
    else if (outcome.kind === 'refused') setFailure(describeError(outcome.error, UpdateFailed))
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
