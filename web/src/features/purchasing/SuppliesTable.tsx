import { Badge } from '../../kit/Badge.tsx'
import { Button } from '../../kit/Button.tsx'
import { Table, TableHead } from '../../kit/Table.tsx'
import { dayText } from '../../shared/format/formatters.ts'
import { mayRecordPayment, paymentState, StateTones } from './paymentState.ts'
import type { Supply } from './supplyService.ts'

interface Props {
  rows: readonly Supply[]
  now: Date
  canPay: boolean
  canCorrect: boolean
  onDetail: (supply: Supply) => void
  onEdit: (supply: Supply) => void
  onPay: (supply: Supply) => void
}

function StateCell({ supply, now }: { supply: Supply; now: Date }) {
  const state = paymentState(supply, now, dayText)
  if (state === null) return null
  return (
    <>
      <Badge tone={StateTones[state.kind]}>{state.label}</Badge>
      {state.note && <span className="stock-purchases__note">{state.note}</span>}
    </>
  )
}

// The posted purchases shown, each with its payment state.
export function SuppliesTable({ rows, now, canPay, canCorrect, onDetail, onEdit, onPay }: Props) {
  return (
    <Table label="Stock purchases">
      <TableHead titles={['Receipt #', 'Supplier', 'Date', 'Status', 'Actions']} />
      <tbody>
        {rows.map((supply) => (
          <tr key={supply.id}>
            <td>{supply.receiptNo || `#${String(supply.id)}`}</td>
            <td>
              <bdi>{supply.supplier}</bdi>
            </td>
            <td>{dayText(supply.date)}</td>
            <td>
              <StateCell supply={supply} now={now} />
            </td>
            <td>
              <Button size="sm" variant="ghost" onClick={() => { onDetail(supply) }}>
                See Details
              </Button>
              {canCorrect && (
                <Button size="sm" variant="ghost" onClick={() => { onEdit(supply) }}>
                  Edit
                </Button>
              )}
              {canPay && mayRecordPayment(supply) && (
                <Button size="sm" variant="ghost" onClick={() => { onPay(supply) }}>
                  Record Payment
                </Button>
              )}
            </td>
          </tr>
        ))}
      </tbody>
    </Table>
  )
}
