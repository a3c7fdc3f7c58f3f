import { useState } from 'react'
import { describeError } from '../../platform/api/describeError.ts'
import { sameBody, useWrite, type ReadBack, type WriteResult } from '../../shared/attemptKeys/index.ts'
import { byDestination, type TransferLine } from './transferLine.ts'
import { useSettleStockMove } from './transferQueries.ts'
import { TransferService, TransferWrites, type TransferPostBody } from './transferService.ts'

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

// The service knows a post by no key: the store's transfers in transit show
// whether one movement per destination, of its quantity, landed.
const pending = async (): Promise<{ id: string; movementNo: string; quantity: number }[]> =>
  (await TransferService.getTransfers()).filter((transfer) => transfer.statusId === 0).map((transfer) => ({ id: transfer.id, movementNo: transfer.movementNo, quantity: transfer.totalQuantity }))

const postReadBack: ReadBack<TransferPostBody, Movements> = {
  read: () => pending(),
  landed: (before, after, body) => {
    const earlier = before as Awaited<ReturnType<typeof pending>>
    const added = (after as Awaited<ReturnType<typeof pending>>).filter((movement) => !earlier.some((held) => sameBody(held, movement)))
    const wanted = body.destinations.map((destination) => destination.items.reduce((sum, item) => sum + item.quantity, 0))
    const matched = wanted.every((quantity) => added.some((movement) => movement.quantity === quantity))
    return matched ? { result: added.map(({ movementNo, id }) => ({ movementNo, id })) } : null
  },
  where: 'the transfers in transit from this store',
}

// The post moves stock: it goes once; after no answer the transfer stays
// locked, read back, until it is retried unchanged or started again.
export function useTransferPost(scope: string, onPosted: (movements: Movements) => void) {
  const settle = useSettleStockMove()
  const [problem, setProblem] = useState<string | null>(null)
  const write = useWrite<TransferPostBody, Movements>({
    endpoint: TransferWrites.post,
    kind: 'stock-transfer',
    scope,
    send: (body, signal) => TransferService.postTransfer(body, signal),
    readBack: postReadBack,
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
