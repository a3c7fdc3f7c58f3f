import { Link } from 'react-router-dom'
import { Table } from '../../kit/Table.tsx'
import { dayTimeText } from '../../shared/format/formatters.ts'
import { moneyCell } from '../../shared/inventoryOperations/rowRules.ts'
import type { TransferGroup } from './transferList.ts'
import type { Transfer } from './transferRecord.ts'
import { TransferStatus } from './TransferStatus.tsx'

const routeOf = (transfer: Transfer) => `${transfer.fromStore || '—'} → ${transfer.toStore || '—'}`
const whoWhen = (when: string | null, who: string) => (when === null && who === '' ? '—' : `${dayTimeText(when)}${who === '' ? '' : ` · ${who}`}`)

export function TransferDetailsTable({ transfers, values, detailPath }: { transfers: readonly Transfer[]; values: boolean; detailPath: (id: string) => string }) {
  if (transfers.length === 0) return <p className="muted transfer-empty">No transfers in this period.</p>
  return (
    <Table label="Transfers">
      <thead>
        <tr>
          <th scope="col">Transfer #</th>
          <th scope="col">Route</th>
          <th scope="col">Created</th>
          <th scope="col">Received</th>
          <th scope="col">Status</th>
          {values && <th scope="col" className="num">Total Value</th>}
        </tr>
      </thead>
      <tbody>
        {transfers.map((transfer) => (
          <tr key={transfer.id}>
            <td>
              <Link to={detailPath(transfer.id)}>{transfer.movementNo || `#${transfer.id}`}</Link>
            </td>
            <td>{routeOf(transfer)}</td>
            <td>{whoWhen(transfer.enteredOn, transfer.staff)}</td>
            <td>{transfer.state === 'received' ? whoWhen(transfer.receivedOn, transfer.receivedBy) : '—'}</td>
            <td><TransferStatus state={transfer.state} /></td>
            {values && <td className="num">{moneyCell(transfer.totalValue)}</td>}
          </tr>
        ))}
      </tbody>
    </Table>
  )
}

export function TransferSummaryTable({ groups, values, onChoose }: { groups: readonly TransferGroup[]; values: boolean; onChoose: (group: TransferGroup) => void }) {
  if (groups.length === 0) return <p className="muted transfer-empty">No transfers in this period.</p>
  return (
    <Table label="Transfer summary">
      <thead>
        <tr>
          <th scope="col">Group</th>
          <th scope="col" className="num">Transfers</th>
          <th scope="col" className="num">In Transit</th>
          <th scope="col" className="num">Completed</th>
          {values && <th scope="col" className="num">Total Value</th>}
        </tr>
      </thead>
      <tbody>
        {groups.map((group) => (
          <tr key={group.key}>
            <td>
              <button type="button" className="transfer-link" onClick={() => { onChoose(group) }}>{group.label}</button>
            </td>
            <td className="num">{group.transfers}</td>
            <td className="num">{group.inTransit}</td>
            <td className="num">{group.completed}</td>
            {values && <td className="num">{moneyCell(group.totalValue)}</td>}
          </tr>
        ))}
      </tbody>
    </Table>
  )
}
