import { useState } from 'react'
import type { OperationRow } from '../../shared/inventoryOperations/operationReplies.ts'
import { useProductionBatch } from './batchQueries.ts'
import { BatchWriteDialog } from './BatchWriteDialog.tsx'
import { ProductionService, type FinaliseBody, type ProductionBatch } from './productionService.ts'
import { useBatchWrite } from './useBatchWrite.ts'

interface Props {
  batch: ProductionBatch
  stores: readonly OperationRow[]
  onDone: (reloaded: boolean, recorded: boolean) => void
  onClose: () => void
}

const MinimumOutput = 0.0001

// Records what the batch actually made, per output item, into the
// finished-goods store; each field starts at its planned quantity.
export function FinaliseBatchDialog({ batch, stores, onDone, onClose }: Props) {
  const write = useBatchWrite<FinaliseBody>('production-finalise', batch.id, 2, ProductionService.finalizeProduction)
  const outputs = useProductionBatch(batch).batch.items.filter((item) => item.isOutput)
  // What the user typed per output item; an untouched field holds its planned quantity.
  const [entered, setEntered] = useState<Record<number, string>>({})
  const shownQuantity = (item: (typeof outputs)[number]): string => entered[item.id] ?? String(item.plannedQuantity)
  const bodyOf = (storeId: number): FinaliseBody | null => {
    const quantities = outputs.map((item) => ({ productionStockId: item.id, quantity: Number(shownQuantity(item)) }))
    return quantities.length > 0 && quantities.every((output) => output.quantity >= MinimumOutput) ? { storeId, outputs: quantities } : null
  }
  return (
    <BatchWriteDialog
      title={<>Finalise <bdi>{batch.batchNo}</bdi></>}
      submitLabel="Finalise production"
      storeField="Finished-goods store"
      stores={stores}
      write={write}
      bodyOf={bodyOf}
      onDone={onDone}
      onClose={onClose}
    >
      {(held) =>
        outputs.map((item) => {
          const heldQuantity = held?.outputs.find((output) => output.productionStockId === item.id)?.quantity
          return (
            <label key={item.id} className="kit-field">
              <span className="kit-field__label"><bdi>{item.description}</bdi> actual output (<bdi>{item.unit}</bdi>)</span>
              <input
                className="kit-input"
                type="number"
                min={MinimumOutput}
                step="0.0001"
                required
                value={heldQuantity === undefined ? shownQuantity(item) : String(heldQuantity)}
                disabled={write.locked}
                onChange={(event) => { setEntered({ ...entered, [item.id]: event.target.value }) }}
              />
            </label>
          )
        })
      }
    </BatchWriteDialog>
  )
}
