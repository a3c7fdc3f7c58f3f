import { useQueryClient } from '@tanstack/react-query'
import { recordsReadBack, useWrite } from '../../shared/attemptKeys/index.ts'
import { ProductionService, type NewBatch, type ProductionBatch } from './productionService.ts'
import { productionKeys } from './queryKeys.ts'

// A new batch is known to the service by no key of its own, so after no
// answer it is never sent again before the batch list has been read: a batch
// the list did not hold before the body first went out, of the same
// description and (where the list carries its items) planned output, is the
// one it made. While the list could not be read before, nothing can tell.

const madeFrom = (row: ProductionBatch, body: NewBatch): boolean =>
  row.description === (body.description ?? '') &&
  (row.items.length === 0 || row.items.some((item) => item.isOutput && Math.abs(item.plannedQuantity - body.quantity) < 0.00005))

const createdReadBack = recordsReadBack<NewBatch, number, unknown>(
  async (body, signal) => (await ProductionService.getProductions({ signal })).filter((row) => madeFrom(row, body)).map((row) => row.id),
  () => null,
  'the production batches',
)

// Kept by the screen, so a batch without an answer is still held when its dialog opens again.
export function useBatchCreation() {
  const client = useQueryClient()
  return useWrite<NewBatch, unknown>({
    endpoint: ProductionService.createProduction,
    kind: 'production-batch',
    scope: 'new',
    send: (body, signal) => ProductionService.createProduction({ body, signal }),
    readBack: createdReadBack,
    reload: () => client.refetchQueries({ queryKey: productionKeys.all }, { throwOnError: true }),
  })
}
