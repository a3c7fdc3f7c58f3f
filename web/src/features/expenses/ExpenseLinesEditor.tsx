import { Button } from '../../kit/Button.tsx'
import { Input } from '../../kit/Field.tsx'
import type { ExpenseCategory } from './expenseService.ts'
import { blankLine, type LineDraft } from './expenseForm.ts'
import { categoryColumn } from './categoryColumn.tsx'
import { ExpenseLineTable, type LineColumn } from './ExpenseLineTable.tsx'

interface Props {
  lines: readonly LineDraft[]
  categories: readonly ExpenseCategory[]
  locked: boolean
  money: (amount: number) => string
  onChange: (lines: LineDraft[]) => void
}

// The expense's lines: a category, a cost and a quantity each. A stored line
// of an expense being edited stays: it can be changed, not removed.
export function ExpenseLinesEditor({ lines, categories, locked, money, onChange }: Props) {
  const nextKey = Math.max(0, ...lines.map((line) => line.key)) + 1
  const columns: LineColumn<LineDraft>[] = [
    categoryColumn(categories, locked, (line) => line.itemId, (itemId) => ({ itemId })),
    {
      head: 'Cost',
      cell: (line, row) => <Input aria-label={`Cost of ${row.name}`} type="number" min={0} step="0.01" value={line.cost} disabled={locked} onChange={(event) => { row.set({ cost: event.target.value }) }} />,
    },
    {
      head: 'Quantity',
      cell: (line, row) => <Input aria-label={`Quantity of ${row.name}`} type="number" min={1} step="1" value={line.quantity} disabled={locked} onChange={(event) => { row.set({ quantity: event.target.value }) }} />,
    },
    { head: 'Amount', numeric: true, cell: (line) => money((Number(line.cost) || 0) * (Number(line.quantity) || 0)) },
  ]
  return (
    <fieldset className="expense-lines">
      <legend>Lines</legend>
      <ExpenseLineTable
        lines={lines}
        columns={columns}
        className="kit-table"
        keyOf={(line) => line.key}
        nameOf={(_line, index) => `line ${String(index + 1)}`}
        locked={locked}
        removable={(line) => lines.length > 1 && (line.expenseId ?? 0) <= 0}
        onChange={onChange}
      />
      <Button size="sm" disabled={locked} onClick={() => { onChange([...lines, blankLine(nextKey)]) }}>
        Add Line
      </Button>
    </fieldset>
  )
}
