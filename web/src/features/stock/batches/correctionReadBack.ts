import type { ReadBack } from '../../../shared/attemptKeys/index.ts'
import { InventoryOperationsService as Operations } from '../../../shared/inventoryOperations/inventoryOperationsService.ts'
import { batchOf, type Correction } from './batchCorrection.ts'

// A batch correction, with the batch it corrects and the product whose batches
// list it.
export type BatchCorrection = Correction & { stockId: number; productId: number }

type Held = Pick<Correction, 'unitCost' | 'expiryDate' | 'batchNo'> | null

const heldOf = async (body: BatchCorrection): Promise<Held> => {
  const batch = (await Operations.listBatches({ productId: body.productId })).map(batchOf).find((row) => row.stockId === body.stockId)
  return batch === undefined ? null : { unitCost: batch.unitCost ?? 0, expiryDate: batch.expiryDate === '' ? null : batch.expiryDate.slice(0, 10), batchNo: batch.batchNo === '' ? null : batch.batchNo }
}

const isCorrected = (held: Held, body: BatchCorrection): boolean =>
  held !== null && held.unitCost === body.unitCost && held.expiryDate === body.expiryDate && held.batchNo === body.batchNo

// The service knows a correction by no key: it landed when the batch holds the
// corrected values and did not before. A correction to the values it already
// held cannot be told from one that never came.
export const correctionReadBack: ReadBack<BatchCorrection, null> = {
  read: heldOf,
  landed: (before, after, body) => (!isCorrected(before as Held, body) && isCorrected(after as Held, body) ? { result: null } : null),
  where: 'the batch history of this product',
}
