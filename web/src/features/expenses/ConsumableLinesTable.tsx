import { Input } from '../../kit/Field.tsx'
import { quantityText } from '../../shared/format/formatters.ts'
import type { ExpenseCategory } from './expenseService.ts'
import type { ConsumableLine } from './consumableForm.ts'
import { categoryColumn } from './categoryColumn.tsx'
import { ExpenseLineTable, type LineColumn } from './ExpenseLineTable.tsx'
import { isolatedText } from '../../kit/isolatedText.ts'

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
  const columns: LineColumn<ConsumableLine>[] = [
    { head: 'Product', cell: (line) => <bdi>{line.name}</bdi> },
    categoryColumn(categories, locked, (line) => line.categoryId, (categoryId) => ({ categoryId })),
    { head: 'In stock', numeric: true, cell: (line) => quantityText(line.available) },
    {
      head: 'Quantity',
      cell: (line, row) => <Input aria-label={`Quantity of ${row.name}`} type="number" min={1} step="1" value={line.quantity} disabled={locked} onChange={(event) => { row.set({ quantity: event.target.value }) }} />,
    },
    { head: 'Cost', numeric: true, cell: (line) => money(line.cost) },
    { head: 'Amount', numeric: true, cell: (line) => money(line.cost * (Number(line.quantity) || 0)) },
  ]
  return (
    <ExpenseLineTable
      lines={lines}
      columns={columns}
      className="expense-lines"
      keyOf={(line) => line.productId}
      nameOf={(line) => isolatedText(line.name)}
      locked={locked}
      removable={() => true}
      onChange={onChange}
    />
  )
}
