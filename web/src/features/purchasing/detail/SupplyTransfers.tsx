import { Badge } from '../../../kit/Badge.tsx'
import { Table, TableHead } from '../../../kit/Table.tsx'
import { dayTimeText, quantityText } from '../../../shared/format/formatters.ts'
import type { SupplyTransfer } from '../supplyService.ts'
import { StatusTexts } from './supplyCsv.ts'
import { useSettings } from '../../../platform/settings/useSettings.ts'

// The transfers this purchase created to other stores.
export function SupplyTransfers({ transfers, showCost }: { transfers: readonly SupplyTransfer[]; showCost: boolean }) {
  const { formatCurrency: money } = useSettings()
  if (transfers.length === 0) return <p className="supply-detail__none">No transfers were created from this purchase.</p>
  return (
    <Table label="Related transfers">
      <TableHead titles={['Movement', 'From', 'To', 'Entered On', 'Status', 'Total Qty', ...(showCost ? ['Total Value'] : [])]} />
      <tbody>
        {transfers.map((transfer) => (
          <tr key={transfer.moveId}>
            <td>{transfer.movementNo}</td>
            <td>
              <bdi>{transfer.fromStore}</bdi>
            </td>
            <td>
              <bdi>{transfer.toStore}</bdi>
            </td>
            <td>{dayTimeText(transfer.enteredOn)}</td>
            <td>
              <Badge tone={transfer.statusId === 1 ? 'success' : 'warning'}>{StatusTexts[transfer.statusId] ?? '—'}</Badge>
            </td>
            <td className="num">{quantityText(transfer.totalQuantity)}</td>
            {showCost && <td className="num">{money(transfer.totalValue)}</td>}
          </tr>
        ))}
      </tbody>
    </Table>
  )
}
