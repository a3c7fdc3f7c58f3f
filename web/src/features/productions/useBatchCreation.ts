import { useRef } from 'react'
import { useQueryClient } from '@tanstack/react-query'
import { z } from 'zod'
import { forgetAttemptPlan, keepAttemptPlan, readAttemptPlan, useWrite, type WriteResult } from '../../shared/attemptKeys/index.ts'
import { ProductionService, type NewBatch, type ProductionBatch } from './productionService.ts'
import { productionKeys } from './queryKeys.ts'

// A new batch is known to the service by no key of its own, so after no
// answer it is never sent again before the batch list has been read: a
// pending batch that was not there before it first went out, of the same
// description and planned output, is the one it made.

const Kind = 'production-batch'
const Scope = 'new'
const Before = z.object({ ids: z.array(z.number()) })

export class BatchNotRead extends Error {
  // Neither answered nor read back: what the service did stays unknown.
  readonly isOutcomeUnknown = true
}

export function recordedBatch(rows: readonly ProductionBatch[], body: NewBatch, before: readonly number[]): ProductionBatch | null {
  return (
    rows.find(
      (row) =>
        !before.includes(row.id) &&
        row.statusId === 0 &&
        row.description === (body.description ?? '') &&
        row.items.some((item) => item.isOutput && Math.abs(item.plannedQuantity - body.quantity) < 0.00005),
    ) ?? null
  )
}

export function useBatchCreation() {
  const client = useQueryClient()
  // The first send of a body goes straight out; any later one reads back first.
  const fresh = useRef(false)
  const write = useWrite<NewBatch, unknown>({
    endpoint: ProductionService.createProduction,
    kind: Kind,
    scope: Scope,
    send: async (body, signal) => {
      if (fresh.current) {
        fresh.current = false
        return ProductionService.createProduction({ body, signal })
      }
      const before = readAttemptPlan(Kind, Scope, Before)?.ids ?? []
      const rows = await ProductionService.getProductions({ signal }).catch((error: unknown) => {
        throw new BatchNotRead('The production batches could not be read to check whether the batch was created.', { cause: error })
      })
      const found = recordedBatch(rows, body, before)
      return found ?? ProductionService.createProduction({ body, signal })
    },
    reload: () => client.refetchQueries({ queryKey: productionKeys.all }, { throwOnError: true }),
  })

  const settled = (result: WriteResult<unknown>): WriteResult<unknown> => {
    if (result.kind === 'confirmed' || result.kind === 'refused') forgetAttemptPlan(Kind, Scope)
    return result
  }

  return {
    write,
    // `shown`: the batches on the screen, kept as they were should the list not be read now.
    create: async (body: NewBatch, shown: readonly ProductionBatch[]): Promise<WriteResult<unknown>> => {
      if (write.phase === 'open') {
        const rows = await ProductionService.getProductions().catch(() => shown)
        keepAttemptPlan(Kind, Scope, { ids: rows.map((row) => row.id) })
        fresh.current = true
      }
      return settled(await write.submit(body))
    },
    retry: async () => settled(await write.retry()),
  }
}

export type BatchCreation = ReturnType<typeof useBatchCreation>
