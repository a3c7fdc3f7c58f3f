import type { UseQueryResult } from '@tanstack/react-query'
import { Badge } from '../../kit/Badge.tsx'
import { Button } from '../../kit/Button.tsx'
import { StateMessage } from '../../kit/StateMessage.tsx'
import { Table, TableHead } from '../../kit/Table.tsx'
import { describeError } from '../../platform/api/describeError.ts'
import { dayText } from '../../shared/format/formatters.ts'
import { mayRecordPayment, paymentState, StateTones } from './paymentState.ts'
import type { Supply } from './supplyService.ts'

interface Props {
  supplies: UseQueryResult<Supply[]>
  canPay: boolean
  onDetail: (supply: Supply) => void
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

// The posted purchases, newest first, each with its payment state.
export function SuppliesTable({ supplies, canPay, onDetail, onPay }: Props) {
  if (supplies.isError)
    return <StateMessage kind="failed" title={describeError(supplies.error, 'Failed to load supply records.')} action={<Button onClick={() => void supplies.refetch()}>Try again</Button>} />
  if (!supplies.isSuccess) return <StateMessage kind="empty" title="Loading..." />
  if (supplies.data.length === 0) return <StateMessage kind="empty" title="No stock purchases yet" />
  const now = new Date()
  const rows = [...supplies.data].sort((first, second) => (second.date ?? '').localeCompare(first.date ?? ''))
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
