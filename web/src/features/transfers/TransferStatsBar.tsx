import { moneyCell } from '../../shared/inventoryOperations/rowRules.ts'
import type { TransferStats } from './transferList.ts'

interface Props {
  stats: TransferStats
  // The summary counts its groups in the first figure.
  first: { label: 'Transfers' | 'Groups'; count: number }
  values: boolean
}

// The figures above the list.
export function TransferStatsBar({ stats, first, values }: Props) {
  const figure = (label: string, count: number, value?: number) => (
    <div className="transfer-stat">
      <dt>{label}</dt>
      <dd>
        <strong>{count}</strong>
        {values && value !== undefined && <span className="muted"> · {moneyCell(value)}</span>}
      </dd>
    </div>
  )
  return (
    <dl className="transfer-stats" aria-label="Transfer figures">
      {figure(first.label, first.count)}
      {figure('Total Outflows', stats.outflows.count, stats.outflows.value)}
      {figure('Total Inflows', stats.inflows.count, stats.inflows.value)}
      {figure('Net Difference', stats.net.count, stats.net.value)}
    </dl>
  )
}
