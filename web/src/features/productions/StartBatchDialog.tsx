import type { OperationRow } from '../../shared/inventoryOperations/operationReplies.ts'
import { BatchWriteDialog } from './BatchWriteDialog.tsx'
import { ProductionService, type ProductionBatch, type StartBody } from './productionService.ts'
import { useBatchWrite } from './useBatchWrite.ts'

interface Props {
  batch: ProductionBatch
  stores: readonly OperationRow[]
  onDone: (reloaded: boolean, recorded: boolean) => void
  onClose: () => void
}

export function StartBatchDialog({ batch, stores, onDone, onClose }: Props) {
  const write = useBatchWrite<StartBody>('production-start', batch.id, 1, ProductionService.startProduction)
  return (
    <BatchWriteDialog
      title={<>Start <bdi>{batch.batchNo}</bdi></>}
      submitLabel="Start production"
      storeField="Material store"
      storeHelp="Raw materials will be issued from this store."
      stores={stores}
      write={write}
      bodyOf={(storeId) => ({ storeId })}
      onDone={onDone}
      onClose={onClose}
    />
  )
}
