import { Button } from '../../kit/Button.tsx'
import { Input, Select } from '../../kit/Field.tsx'
import type { ExpenseCategory } from './expenseService.ts'
import { blankLine, productsFor, type LineDraft, type LinkedProducts } from './expenseForm.ts'
import { categoryColumn } from './categoryColumn.tsx'
import { ExpenseLineTable, type LineColumn } from './ExpenseLineTable.tsx'

interface Props {
  lines: readonly LineDraft[]
  categories: readonly ExpenseCategory[]
  locked: boolean
  money: (amount: number) => string
  onChange: (lines: LineDraft[]) => void
  // Where given, a line of a category with linked products picks one of them.
  linked?: LinkedProducts
}

// The expense's lines: a category, a cost and a quantity each. A stored line
// of an expense being edited stays: it can be changed, not removed.
export function ExpenseLinesEditor({ lines, categories, locked, money, onChange, linked }: Props) {
  const nextKey = Math.max(0, ...lines.map((line) => line.key)) + 1
  const columns: LineColumn<LineDraft>[] = [
    // A product belongs to its category: another category starts without one.
    categoryColumn(categories, locked, (line) => line.itemId, (itemId) => ({ itemId, stockId: null })),
    ...(linked === undefined ? [] : [productColumn(linked, locked)]),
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

// The category's product a line uses, where the category has linked products.
function productColumn(linked: LinkedProducts, locked: boolean): LineColumn<LineDraft> {
  return {
    head: 'Product',
    cell: (line, row) => {
      const products = productsFor(linked, line.itemId)
      if (products.length === 0) return null
      const choose = (stockId: string): void => {
        const product = products.find((entry) => String(entry.stockId) === stockId)
        // The product's cost stands in for a cost not typed yet.
        const cost = line.cost === '' && product !== undefined && product.cost > 0 ? String(product.cost) : line.cost
        row.set({ stockId: stockId === '' ? null : Number(stockId), cost })
      }
      return (
        <Select aria-label={`Product of ${row.name}`} value={line.stockId ?? ''} disabled={locked} onChange={(event) => { choose(event.target.value) }}>
          <option value="">Select…</option>
          {/* A product held from before (a scheduled run's request) stays, though the list lacks it. */}
          {(line.stockId ?? null) !== null && !products.some((product) => product.stockId === line.stockId) && <option value={String(line.stockId)}>{`Product #${String(line.stockId)}`}</option>}
          {products.map((product) => (
            <option key={String(product.stockId)} value={String(product.stockId)}>
              {product.name}
            </option>
          ))}
        </Select>
      )
    },
  }
}
