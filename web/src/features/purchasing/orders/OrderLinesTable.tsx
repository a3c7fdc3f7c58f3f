import { Button } from '../../../kit/Button.tsx'
import { Input } from '../../../kit/Field.tsx'
import { Table, TableHead } from '../../../kit/Table.tsx'
import { orderLineProblem, type OrderLine } from './orderLines.ts'
import { isolatedText } from '../../../kit/isolatedText.ts'

interface Props {
  lines: readonly OrderLine[]
  locked: boolean
  onChange: (lines: OrderLine[]) => void
}

// The lines of a new order, each with its quantity and agreed price.
export function OrderLinesTable({ lines, locked, onChange }: Props) {
  if (lines.length === 0) return <p className="muted">Select products to order.</p>
  const set = (productId: number, change: Partial<OrderLine>) => { onChange(lines.map((line) => (line.productId === productId ? { ...line, ...change } : line))) }
  return (
    <Table label="Order lines">
      <TableHead titles={['Product', 'Quantity', 'Agreed price', '']} />
      <tbody>
        {lines.map((line) => {
          const problem = orderLineProblem(line)
          return (
            <tr key={line.productId}>
              <td>
                <strong>{line.product.description}</strong>
                <div className="muted">{line.product.code}{line.plan ? ` · ${line.plan.breakdown}` : ''}</div>
              </td>
              <td>
                <Input aria-label={`Quantity of ${isolatedText(line.product.description)}`} inputMode="decimal" disabled={locked} value={line.quantity} aria-invalid={problem !== null || undefined} onChange={(event) => { set(line.productId, { quantity: event.target.value, plan: undefined }) }} />
                {problem && <p className="kit-field__error">{problem}</p>}
              </td>
              <td><Input aria-label={`Agreed price of ${isolatedText(line.product.description)}`} inputMode="decimal" disabled={locked} value={line.agreedPrice} onChange={(event) => { set(line.productId, { agreedPrice: event.target.value }) }} /></td>
              <td><Button size="sm" variant="ghost" disabled={locked} aria-label={`Remove ${isolatedText(line.product.description)}`} onClick={() => { onChange(lines.filter((held) => held.productId !== line.productId)) }}>Remove</Button></td>
            </tr>
          )
        })}
      </tbody>
    </Table>
  )
}
