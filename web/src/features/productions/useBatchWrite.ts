import { useQueryClient } from '@tanstack/react-query'
import { useKeyedWrite, type ReadBack } from '../../shared/attemptKeys/index.ts'
import { stockKeys } from '../../shared/stock/keys.ts'
import { ProductionService } from './productionService.ts'
import { productionKeys } from './queryKeys.ts'

// Starting and finalising a batch move stock. The service knows neither by a
// key, so after no answer the batch is read back: a status moved on shows the
// step landed; the same body goes again only when it did not.
const statusReadBack = (batchId: number): ReadBack<unknown, unknown> => ({
  read: async (_body, signal) => (await ProductionService.getProduction({ params: batchId, signal })).statusId,
  landed: (before, after) => (after !== before ? { result: null } : null),
  where: 'the batch’s status in the production list',
})

export function useBatchWrite<Body extends { storeId: number }>(kind: string, batchId: number, send: (body: Body, signal: AbortSignal) => Promise<unknown>) {
  const client = useQueryClient()
  return useKeyedWrite<Body, unknown>({
    kind,
    scope: String(batchId),
    send,
    readBack: statusReadBack(batchId),
    reload: async () => {
      void client.invalidateQueries({ queryKey: stockKeys.all })
      await client.refetchQueries({ queryKey: productionKeys.all }, { throwOnError: true })
    },
  })
}
