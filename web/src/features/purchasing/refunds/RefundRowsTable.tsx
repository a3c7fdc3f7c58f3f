import { Badge } from '../../../kit/Badge.tsx'
import { Button } from '../../../kit/Button.tsx'
import { Table } from '../../../kit/Table.tsx'
import { quantityText } from '../../../shared/format/formatters.ts'
import { moneyCell } from '../../../shared/inventoryOperations/rowRules.ts'
import type { RefundRow } from './refundLines.ts'
import { isolatedText } from '../../../kit/isolatedText.ts'

interface Props {
  rows: readonly RefundRow[]
  added: ReadonlySet<string>
  recordedStores: ReadonlySet<number>
  showCost: boolean
  disabled: boolean
  onAdd: (row: RefundRow) => void
}

// The stock that can go back, one row per product and store.
export function RefundRowsTable({ rows, added, recordedStores, showCost, disabled, onAdd }: Props) {
  const invoice = rows.some((row) => row.purchasedQuantity !== null)
  return (
    <Table label="Refundable stock">
      <thead>
        <tr>
          <th scope="col">Product</th>
          <th scope="col">Store</th>
          <th scope="col" className="num">Available</th>
          <th scope="col" className="num">All stores</th>
          {invoice && <th scope="col" className="num">Purchased</th>}
          {showCost && <th scope="col" className="num">Unit cost</th>}
          <th scope="col"><span className="kit-visually-hidden">Action</span></th>
        </tr>
      </thead>
      <tbody>
        {rows.map((row) => (
          <tr key={row.id}>
            <td>
              <strong>{row.description}</strong>
              <div className="muted">{row.code}</div>
            </td>
            <td>{row.store}</td>
            <td className="num">{quantityText(row.availableQuantity)}</td>
            <td className="num">{quantityText(row.totalQuantity)}</td>
            {invoice && <td className="num">{row.purchasedQuantity === null ? '—' : quantityText(row.purchasedQuantity)}</td>}
            {showCost && <td className="num">{moneyCell(row.unitCost)}</td>}
            <td className="inventory-actions">
              {recordedStores.has(row.storeId) ? (
                <Badge tone="success">Recorded</Badge>
              ) : added.has(row.id) ? (
                <Badge>Added</Badge>
              ) : (
                <Button size="sm" disabled={disabled} aria-label={`Add ${isolatedText(row.description)} at ${isolatedText(row.store)}`} onClick={() => { onAdd(row) }}>
                  Add
                </Button>
              )}
            </td>
          </tr>
        ))}
      </tbody>
    </Table>
  )
}
