import { useCallback, useRef, useState } from 'react'
import { useWrite, type WriteResult } from '../../../shared/attemptKeys/index.ts'
import { InventoryOperationsService as Operations, InventoryWrites } from '../../../shared/inventoryOperations/inventoryOperationsService.ts'
import { useReloadReturns } from './refundQueries.ts'
import type { StoreReturn } from './refundLines.ts'
import { NothingRecorded, remember, returnsToSend, type RefundMemory } from './refundMemory.ts'

export type RefundOutcome = { kind: 'done' } | { kind: 'failed'; error: unknown } | Exclude<WriteResult<unknown>, { kind: 'confirmed' | 'refused' }>

// Posts a refund's returns one store after another, each under its own key.
// The stores the service confirmed are remembered until the refund is done, so
// confirming again after a failure part-way sends only the others.
export function useRefundPost() {
  const reload = useReloadReturns()
  const write = useWrite<StoreReturn, unknown>({
    endpoint: InventoryWrites.supplierReturn,
    kind: 'supplier-return',
    scope: 'supply-refund',
    send: (body, signal) => Operations.createSupplierReturn({ ...body }, signal),
    reload,
  })
  const memory = useRef<RefundMemory>(NothingRecorded)
  const [recorded, setRecorded] = useState<RefundMemory>(NothingRecorded)

  const keep = useCallback((next: RefundMemory) => {
    memory.current = next
    setRecorded(next)
  }, [])

  const settled = useCallback(
    async (result: WriteResult<unknown>): Promise<RefundOutcome | null> => {
      if (result.kind === 'confirmed') return null
      if (result.kind !== 'refused') return result
      await reload().catch(() => undefined)
      return { kind: 'failed', error: result.error }
    },
    [reload],
  )

  const confirm = useCallback(
    async (returns: readonly StoreReturn[]): Promise<RefundOutcome> => {
      for (const entry of returnsToSend(returns, memory.current)) {
        const stopped = await settled(await write.submit(entry))
        if (stopped) return stopped
        keep(remember(memory.current, entry.storeId))
      }
      keep(NothingRecorded)
      return { kind: 'done' }
    },
    [keep, settled, write],
  )

  // The unanswered store's return again, unchanged, then the stores after it.
  const retry = useCallback(
    async (returns: readonly StoreReturn[]): Promise<RefundOutcome> => {
      const held = write.body
      const stopped = await settled(await write.retry())
      if (stopped) return stopped
      if (held) keep(remember(memory.current, held.storeId))
      return confirm(returns)
    },
    [confirm, keep, settled, write],
  )

  const forget = useCallback(() => {
    keep(NothingRecorded)
  }, [keep])

  return { write, recorded, confirm, retry, forget }
}
