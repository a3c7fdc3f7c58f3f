import { Button } from '../../kit/Button.tsx'
import { Table, TableHead } from '../../kit/Table.tsx'
import { dayText, nairaText, quantityText } from '../format/formatters.ts'
import { lineAmount } from './lineAmounts.ts'
import { profitOf } from './lineForm.ts'
import type { PurchaseLine } from './purchaseLine.ts'
import { stockAt } from './purchaseProducts.ts'
import './stockLines.css'
import { JoinedTexts } from '../../kit/JoinedTexts.tsx'
import { isolatedText } from '../../kit/isolatedText.ts'

interface Props {
  lines: readonly PurchaseLine[]
  storeId: number | null
  storeName: string
  // Locked lines are shown, not edited.
  locked: boolean
  onEdit: (line: PurchaseLine) => void
  onRemove: (line: PurchaseLine) => void
}

function afterTone(after: number, reorderLevel: number): string {
  if (after < 0) return 'stock-lines__alert'
  return after < reorderLevel ? 'stock-lines__warning' : ''
}

function Destinations({ line }: { line: PurchaseLine }) {
  if (line.transfers.length === 0) return <>—</>
  const total = line.transfers.reduce((sum, entry) => sum + entry.quantity, 0)
  return (
    <details>
      <summary>{line.transfers.length === 1 ? line.transfers[0]?.storeName : `${String(line.transfers.length)} stores`}</summary>
      <ul className="stock-lines__plain">
        {line.transfers.map((entry) => (
          <li key={entry.storeId}>
            {entry.storeName}: {quantityText(entry.quantity)} <span className="muted">(on hand {quantityText(stockAt(line.product, entry.storeId) ?? 0)})</span>
          </li>
        ))}
      </ul>
      <span className="muted">Total units {quantityText(total)}</span>
    </details>
  )
}

// The lines of a purchase with what they leave in the receiving store and
// what they earn at the selling price.
export function ItemTable({ lines, storeId, storeName, locked, onEdit, onRemove }: Props) {
  return (
    <Table label="Purchase Items">
      <TableHead titles={['#', 'Product', 'Quantity', 'Destinations', 'Cost', 'Price and profit', '']} />
      <tbody>
        {lines.map((line, index) => {
          const onHand = stockAt(line.product, storeId) ?? 0
          const after = onHand + line.quantity - line.transfers.reduce((sum, entry) => sum + entry.quantity, 0)
          const profit = profitOf(line.product.price, line.unitCost, line.quantity)
          return (
            <tr key={line.productId}>
              <td>{index + 1}</td>
              <td>
                <strong>{line.product.description}</strong>
                <div className="muted">
                  <JoinedTexts texts={[line.product.code, line.batchNo && `Batch ${line.batchNo}`, line.expiryDate && `Expires ${dayText(line.expiryDate)}`]} />
                </div>
              </td>
              <td>
                {quantityText(line.quantity)} {line.product.unit}
                <div className="muted">{storeName}: {quantityText(onHand)}</div>
                <div className={afterTone(after, line.product.reorderLevel)}>After: {quantityText(after)}</div>
              </td>
              <td><Destinations line={line} /></td>
              <td>
                <span className={line.unitCost <= 0 ? 'stock-lines__alert' : ''}>{nairaText(line.unitCost)}</span>
                <div>Total: {nairaText(lineAmount(line))}</div>
                <div className="muted">Prev: {nairaText(line.product.costPrice)}</div>
              </td>
              <td>
                {nairaText(line.product.price)}
                <div className={profit.total < 0 ? 'stock-lines__alert' : 'muted'}>
                  {nairaText(profit.total)} ({profit.percent.toFixed(1)}%)
                </div>
              </td>
              <td className="stock-lines__actions">
                {/* Locked lines keep their buttons reachable, announced as unavailable. */}
                <Button size="sm" aria-disabled={locked || undefined} onClick={() => { if (!locked) onEdit(line) }} aria-label={`Edit ${isolatedText(line.product.description)}`}>Edit</Button>
                <Button size="sm" variant="ghost" aria-disabled={locked || undefined} onClick={() => { if (!locked) onRemove(line) }} aria-label={`Remove ${isolatedText(line.product.description)}`}>Remove</Button>
              </td>
            </tr>
          )
        })}
      </tbody>
    </Table>
  )
}
