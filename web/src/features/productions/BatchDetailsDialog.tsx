import { Modal } from '../../kit/Modal.tsx'
import { Table } from '../../kit/Table.tsx'
import { describeError } from '../../platform/api/describeError.ts'
import { dayTimeText } from '../../shared/format/formatters.ts'
import { amountText } from './formulaRules.ts'
import { BatchStatusBadge } from './BatchStatusBadge.tsx'
import { useProductionBatch } from './batchQueries.ts'
import type { ProductionBatch } from './productionService.ts'

// One batch as the service holds it now: its state, its dates and each item
// planned against what it came to.
export function BatchDetailsDialog({ batch, onClose }: { batch: ProductionBatch; onClose: () => void }) {
  const { batch: shown, failed } = useProductionBatch(batch)
  return (
    <Modal open title={<>Production <bdi>{batch.batchNo}</bdi></>} onClose={onClose} width="xl">
      {failed !== null && <p className="formula-editor__problem" role="alert">{describeError(failed, 'Unable to load production batches.')}</p>}
      <dl className="batch-facts">
        <div><dt>Status</dt><dd><BatchStatusBadge batch={shown} /></dd></div>
        <div><dt>Started</dt><dd>{dayTimeText(shown.startDate)}</dd></div>
        <div><dt>Ended</dt><dd>{dayTimeText(shown.endDate)}</dd></div>
      </dl>
      <Table label="Batch items">
        <thead>
          <tr>
            <th scope="col">Type</th>
            <th scope="col">Code</th>
            <th scope="col">Product</th>
            <th scope="col" className="num">Planned</th>
            <th scope="col" className="num">Actual</th>
          </tr>
        </thead>
        <tbody>
          {shown.items.map((item) => (
            <tr key={item.id}>
              <td>{item.isOutput ? 'Output' : 'Material'}</td>
              <td>{item.code}</td>
              <td><bdi>{item.description}</bdi></td>
              <td className="num">{amountText(item.plannedQuantity, item.unit)}</td>
              <td className="num">{item.actualQuantity === null ? '—' : amountText(item.actualQuantity, item.unit)}</td>
            </tr>
          ))}
        </tbody>
      </Table>
    </Modal>
  )
}
