import { statusClass, statusText } from './batchRules.ts'
import type { ProductionBatch } from './productionService.ts'

export function BatchStatusBadge({ batch }: { batch: Pick<ProductionBatch, 'statusId' | 'status'> }) {
  return <span className={`production-status production-status--${statusClass(batch)}`}>{statusText(batch)}</span>
}
