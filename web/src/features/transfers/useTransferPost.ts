import { useState } from 'react'
import { describeError } from '../../platform/api/describeError.ts'
import { useKeyedWrite, type WriteResult } from '../../shared/attemptKeys/index.ts'
import { byDestination, type TransferLine } from './transferLine.ts'
import { useSettleStockMove } from './transferQueries.ts'
import { TransferService, type TransferPostBody } from './transferService.ts'

export const PostFailedText = 'Failed to post transfer. Please try again.'

export type Movements = { movementNo: string; id: string }[]

// One post per destination set: the lines grouped by store.
export const postBodyOf = (fromStoreId: number, lines: readonly TransferLine[]): TransferPostBody => ({
  fromStoreId,
  destinations: byDestination(lines).map((group) => ({
    toStoreId: group.storeId,
    items: group.items.map((item) => ({ productId: item.productId, quantity: item.quantity, unitCost: item.unitCost })),
  })),
  statusId: 0,
})

// The post moves stock: it goes once under its key; after no answer the
// transfer stays locked until it is retried unchanged or started again.
export function useTransferPost(scope: string, onPosted: (movements: Movements) => void) {
  const settle = useSettleStockMove()
  const [problem, setProblem] = useState<string | null>(null)
  const write = useKeyedWrite<TransferPostBody, Movements>({
    kind: 'stock-transfer',
    scope,
    send: (body, signal) => TransferService.postTransfer(body, signal),
    reload: settle,
  })
  const settled = (result: WriteResult<Movements>) => {
    setProblem(result.kind === 'refused' ? describeError(result.error, PostFailedText) : null)
    if (result.kind === 'confirmed') onPosted(result.result)
  }
  return {
    write,
    problem,
    post: (body: TransferPostBody) => { void write.submit(body).then(settled) },
    retry: () => { void write.retry().then(settled) },
    setProblem,
  }
}
