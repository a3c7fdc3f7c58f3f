import { useQueryClient } from '@tanstack/react-query'
import { ApiError } from '../../platform/api/apiError.ts'
import type { DeclaredWrite } from '../../platform/api/endpoint.ts'
import { isUnconfirmed, useWrite, type ReadBack } from '../../shared/attemptKeys/index.ts'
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

// The service refuses a step by state once the batch has moved on: a refusal
// met by a batch holding the status the step leads to is that step done (a
// re-send of one that landed), and it stands as success.
export const stepOrDone =
  <Body>(batchId: number, reaches: number, send: (body: Body, signal: AbortSignal) => Promise<unknown>) =>
  async (body: Body, signal: AbortSignal): Promise<unknown> => {
    try {
      return await send(body, signal)
    } catch (error) {
      if (!(error instanceof ApiError) || error.status !== 409 || isUnconfirmed(error)) throw error
      const held = await ProductionService.getProduction({ params: batchId, signal }).catch(() => null)
      if (held?.statusId === reaches) return null
      throw error
    }
  }

type BatchStep<Body> = DeclaredWrite & ((parts: { params: number; body: Body; signal: AbortSignal }) => Promise<unknown>)

// `reaches`: the batch's status once the step has landed.
export function useBatchWrite<Body extends { storeId: number }>(kind: string, batchId: number, reaches: number, step: BatchStep<Body>) {
  const client = useQueryClient()
  return useWrite<Body, unknown>({
    endpoint: step,
    kind,
    scope: String(batchId),
    send: stepOrDone(batchId, reaches, (body: Body, signal) => step({ params: batchId, body, signal })),
    readBack: statusReadBack(batchId),
    reload: async () => {
      void client.invalidateQueries({ queryKey: stockKeys.all })
      await client.refetchQueries({ queryKey: productionKeys.all }, { throwOnError: true })
    },
  })
}
