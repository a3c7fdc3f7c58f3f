import { useState } from 'react'
import { BusinessContext } from '../../platform/api/requestIdentity.ts'
import { describeError } from '../../platform/api/describeError.ts'
import { useWrite, type WriteResult } from '../../shared/attemptKeys/index.ts'
import { useSettleStockMove } from './transferQueries.ts'
import { TransferService, TransferWrites } from './transferService.ts'

export const ReceiveTexts = {
  wrongOutlet: 'You are not authorized to receive this transfer. Please switch to the correct outlet to complete this action.',
  failed: 'Failed to receive transfer. Please try again.',
} as const

export function receiveProblem(error: unknown): string {
  const text = describeError(error, ReceiveTexts.failed)
  return text.includes('can only be received by outlet') ? ReceiveTexts.wrongOutlet : text
}

// Receiving moves the stock into the destination, sent with the page's current
// outlet as the receiving outlet. The service knows a receipt by no key, only
// by the transfer's state: after no answer the transfer is read again, and one
// that has come to read received since was received by this press.
export function useReceiveTransfer(transferId: string) {
  const settle = useSettleStockMove()
  const [problem, setProblem] = useState<string | null>(null)
  const write = useWrite<{ transferId: string }, unknown>({
    endpoint: TransferWrites.receive,
    kind: 'transfer-receipt',
    scope: transferId,
    send: (body, signal) => TransferService.receiveTransfer(body.transferId, BusinessContext.getCurrentOutletId(), body.idempotencyKey, signal),
    readBack: {
      read: async (body, signal) => (await TransferService.getTransferById(body.transferId, signal)).state,
      landed: (before, after) => (before !== 'received' && after === 'received' ? { result: null } : null),
      where: 'the transfer’s status',
    },
    reload: settle,
  })
  const settled = (result: WriteResult<unknown>) => {
    setProblem(result.kind === 'refused' ? receiveProblem(result.error) : null)
  }
  return {
    write,
    problem,
    receive: () => { void write.submit({ transferId }).then(settled) },
    retry: () => { void write.retry().then(settled) },
  }
}
