import { Trash2 } from 'lucide-react'
import { IconButton } from '../../kit/Button.tsx'
import { Input, Select } from '../../kit/Field.tsx'
import { quantityText } from '../../shared/format/formatters.ts'
import type { ExpenseCategory } from './expenseService.ts'
import type { ConsumableLine } from './consumableForm.ts'

interface Props {
  lines: readonly ConsumableLine[]
  categories: readonly ExpenseCategory[]
  locked: boolean
  money: (amount: number) => string
  onChange: (lines: ConsumableLine[]) => void
}

// The products taken out of stock: how many, at what cost, booked to which category.
export function ConsumableLinesTable({ lines, categories, locked, money, onChange }: Props) {
  if (lines.length === 0) return <p className="consumable-search__note">No products added yet.</p>
  const change = (productId: number, part: Partial<ConsumableLine>): void => {
    onChange(lines.map((line) => (line.productId === productId ? { ...line, ...part } : line)))
  }
  return (
    <table className="kit-table expense-lines">
      <thead>
        <tr>
          <th>Product</th>
          <th>Category</th>
          <th className="num">In stock</th>
          <th>Quantity</th>
          <th className="num">Cost</th>
          <th className="num">Amount</th>
          <th>
            <span className="kit-visually-hidden">Remove</span>
          </th>
        </tr>
      </thead>
      <tbody>
        {lines.map((line) => (
          <tr key={line.productId}>
            <td><bdi>{line.name}</bdi></td>
            <td>
              <Select aria-label={`Category of ${line.name}`} value={line.categoryId} disabled={locked} onChange={(event) => { change(line.productId, { categoryId: event.target.value }) }}>
                <option value="">Select…</option>
                {categories.map((category) => (
                  <option key={category.itemId} value={category.itemId}>
                    {category.description}
                  </option>
                ))}
              </Select>
            </td>
            <td className="num">{quantityText(line.available)}</td>
            <td>
              <Input aria-label={`Quantity of ${line.name}`} type="number" min={1} step="1" value={line.quantity} disabled={locked} onChange={(event) => { change(line.productId, { quantity: event.target.value }) }} />
            </td>
            <td className="num">{money(line.cost)}</td>
            <td className="num">{money(line.cost * (Number(line.quantity) || 0))}</td>
            <td>
              <IconButton size="sm" label={`Remove ${line.name}`} icon={<Trash2 aria-hidden="true" size={16} />} disabled={locked} onClick={() => { onChange(lines.filter((other) => other.productId !== line.productId)) }} />
            </td>
          </tr>
        ))}
      </tbody>
    </table>
  )
}
