import { useQueryClient } from '@tanstack/react-query'
import { useKeyedWrite } from '../../shared/attemptKeys/index.ts'
import { stockKeys } from '../../shared/stock/keys.ts'
import { productionKeys } from './queryKeys.ts'

// Starting and finalising a batch move stock: each goes out under a key of
// its body, and after no answer the batches are read again before the same
// body may be retried.
export function useBatchWrite<Body extends { storeId: number }>(kind: string, batchId: number, send: (body: Body, signal: AbortSignal) => Promise<unknown>) {
  const client = useQueryClient()
  return useKeyedWrite<Body, unknown>({
    kind,
    scope: String(batchId),
    field: 'idempotencyKey',
    send,
    reload: async () => {
      void client.invalidateQueries({ queryKey: stockKeys.all })
      await client.refetchQueries({ queryKey: productionKeys.all }, { throwOnError: true })
    },
  })
}
