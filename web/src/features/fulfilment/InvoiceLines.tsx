import { Table } from '../../kit/Table.tsx'
import { boxText } from './fulfilmentRules.ts'
import { LineCells } from './LineCells.tsx'
import type { FulfilmentInvoice } from './fulfilmentReaders.ts'

export function InvoiceLines({ invoice }: { invoice: FulfilmentInvoice }) {
  return (
    <Table label="Invoice lines">
      <thead>
        <tr>
          <th>Product</th>
          <th className="num">Required</th>
          <th className="num">Picked</th>
          <th className="num">Checked quantity</th>
          <th>Box</th>
        </tr>
      </thead>
      <tbody>
        {invoice.items.map((line) => (
          <tr key={String(line.id)}>
            <LineCells line={line} />
            <td className="num">{line.counted === null ? 'Not checked' : line.counted}</td>
            <td>{boxText(line)}</td>
          </tr>
        ))}
      </tbody>
    </Table>
  )
}

const timeOf = (date: string): string => {
  const parsed = new Date(date)
  return date !== '' && !Number.isNaN(parsed.getTime()) ? parsed.toLocaleString() : 'Recorded'
}

export function PickingEvidence({ invoice }: { invoice: FulfilmentInvoice }) {
  return (
    <details className="fulfilment-evidence">
      <summary>{`Picking evidence (${String(invoice.picks.length)})`}</summary>
      <ul>
        {invoice.picks.map((pick) => (
          <li key={String(pick.id)}>
            {`Line ${String(pick.itemId)} · ${String(pick.quantity)} · store ${String(pick.storeId ?? '')} · staff ${String(pick.staffId ?? '')} · ${timeOf(pick.date)}`}
          </li>
        ))}
      </ul>
    </details>
  )
}
