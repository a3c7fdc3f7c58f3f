import { Table, TableHead } from '../../../kit/Table.tsx'
import { Checkbox } from '../../../kit/Checkbox.tsx'
import { useSettings } from '../../../platform/settings/useSettings.ts'
import { quantityText, wholeOrCents } from '../../../shared/format/formatters.ts'
import { decimalPlacesOf, fromMinorUnits, lineAmountInMinorUnits } from '../../../shared/money/index.ts'
import { chargeTypeName } from '../clinicReaders.ts'
import type { BillLine } from './billRequest.ts'

interface Props {
  charges: readonly BillLine[]
  selected: ReadonlySet<number>
  locked: boolean
  loading: boolean
  onToggle: (charge: BillLine) => void
}

// The encounter's pending charges as quoted, each to be chosen for the bill.
export function ChargeLines({ charges, selected, locked, loading, onToggle }: Props) {
  const { currency, formatCurrency } = useSettings()
  const places = decimalPlacesOf(currency?.decimalPlaces)
  if (loading) return <p className="clinic-note">Loading pending items…</p>
  if (charges.length === 0) return <p className="clinic-note">No pending charges. Pending charges do not affect stock or the account until billed.</p>
  return (
    <Table label="Pending charges">
      <TableHead titles={['Bill', 'Charge', 'Type', 'Item', 'Quantity', 'Quoted price', 'Amount']} />
      <tbody>
        {charges.map((charge) => (
          <tr key={charge.id}>
            <td>
              <Checkbox aria-label={`Charge #${String(charge.id)}`} checked={selected.has(charge.id)} disabled={locked} onChange={() => { onToggle(charge) }} />
            </td>
            <td>#{charge.id}</td>
            <td>{chargeTypeName(charge.typeId)}</td>
            <td>{charge.itemId}</td>
            <td>{quantityText(charge.quantity)}</td>
            <td>{wholeOrCents(charge.price, formatCurrency)}</td>
            <td>{wholeOrCents(fromMinorUnits(Number(lineAmountInMinorUnits(charge.quantity, charge.price, places)), places), formatCurrency)}</td>
          </tr>
        ))}
      </tbody>
    </Table>
  )
}
