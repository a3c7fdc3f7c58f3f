import { useQueryClient } from '@tanstack/react-query'
import { ApiError } from '../../platform/api/apiError.ts'
import type { DeclaredWrite } from '../../platform/api/endpoint.ts'
import { isUnconfirmed, useWrite, type ReadBack } from '../../shared/attemptKeys/index.ts'
import { stockKeys } from '../../shared/stock/keys.ts'
import { BatchStatus } from './batchRules.ts'
import { ProductionService } from './productionService.ts'
import { productionKeys } from './queryKeys.ts'

// Whether a batch status is the one a step leads to.
type Reaches = (statusId: number) => boolean
// The batch a step's body is for.
type BatchOf<Body> = (body: Body) => number

const reachesStatus = (statusId: number): Reaches => (held) => held === statusId
// A cancelled batch holds a status of its own, none of the three a batch moves through.
export const reachesCancelled: Reaches = (held) => !Object.values(BatchStatus).some((status) => status === held)

// Starting, finalising and cancelling a batch are known to the service by no
// key, so after no answer the batch is read back: a status moved on to the one
// the step leads to shows the step landed; the same body goes again only when
// it did not.
const statusReadBack = <Body,>(batchOf: BatchOf<Body>, reaches: Reaches): ReadBack<Body, unknown> => ({
  read: async (body, signal) => (await ProductionService.getProduction({ params: batchOf(body), signal })).statusId,
  landed: (before, after) => (after !== before && reaches(after as number) ? { result: null } : null),
  where: 'the batch’s status in the production list',
})

// The service refuses a step by state once the batch has moved on: a refusal
// met by a batch holding the status the step leads to is that step done (a
// re-send of one that landed), and it stands as success.
export const stepOrDone =
  <Body,>(batchOf: BatchOf<Body>, reaches: Reaches, send: (body: Body, signal: AbortSignal) => Promise<unknown>) =>
  async (body: Body, signal: AbortSignal): Promise<unknown> => {
    try {
      return await send(body, signal)
    } catch (error) {
      if (!(error instanceof ApiError) || error.status !== 409 || isUnconfirmed(error)) throw error
      const held = await ProductionService.getProduction({ params: batchOf(body), signal }).catch(() => null)
      if (held !== null && reaches(held.statusId)) return null
      throw error
    }
  }

type BatchStep<Body> = DeclaredWrite & ((parts: { params: number; body: Body; signal: AbortSignal }) => Promise<unknown>)

function useStepWrite<Body extends object>(kind: string, scope: string, batchOf: BatchOf<Body>, reaches: Reaches, endpoint: DeclaredWrite, send: (body: Body, signal: AbortSignal) => Promise<unknown>) {
  const client = useQueryClient()
  return useWrite<Body, unknown>({
    endpoint,
    kind,
    scope,
    send: stepOrDone(batchOf, reaches, send),
    readBack: statusReadBack(batchOf, reaches),
    reload: async () => {
      void client.invalidateQueries({ queryKey: stockKeys.all })
      await client.refetchQueries({ queryKey: productionKeys.all }, { throwOnError: true })
    },
  })
}

// `reaches`: the batch's status once the step has landed.
export function useBatchWrite<Body extends { storeId: number }>(kind: string, batchId: number, reaches: number, step: BatchStep<Body>) {
  return useStepWrite<Body>(kind, String(batchId), () => batchId, reachesStatus(reaches), step, (body, signal) => step({ params: batchId, body, signal }))
}

export interface CancelBody {
  batchId: number
}

// A cancel is asked from the list, one batch at a time: the body names the
// batch, and only the key goes out with it.
export function useBatchCancel() {
  const cancel = ProductionService.cancelProduction
  return useStepWrite<CancelBody>('production-cancel', 'batches', (body) => body.batchId, reachesCancelled, cancel, ({ batchId, ...key }, signal) =>
    cancel({ params: batchId, body: key, signal }),
  )
}
