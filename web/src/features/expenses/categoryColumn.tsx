import { Select } from '../../kit/Field.tsx'
import type { ExpenseCategory } from './expenseService.ts'
import type { LineColumn } from './ExpenseLineTable.tsx'

// The expense category a line is booked to.
export function categoryColumn<L>(categories: readonly ExpenseCategory[], locked: boolean, valueOf: (line: L) => string, part: (itemId: string) => Partial<L>): LineColumn<L> {
  return {
    head: 'Category',
    cell: (line, row) => (
      <Select aria-label={`Category of ${row.name}`} value={valueOf(line)} disabled={locked} onChange={(event) => { row.set(part(event.target.value)) }}>
        <option value="">Select…</option>
        {categories.map((category) => (
          <option key={category.itemId} value={category.itemId}>
            {category.description}
          </option>
        ))}
      </Select>
    ),
  }
}
