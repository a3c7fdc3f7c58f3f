import { Trash2 } from 'lucide-react'
import { Button, IconButton } from '../../kit/Button.tsx'
import { Input, Select } from '../../kit/Field.tsx'
import type { ExpenseCategory } from './expenseService.ts'
import { blankLine, NoLinkedProducts, productsFor, type LineDraft, type LinkedProducts } from './expenseForm.ts'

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
  const update = (key: number, change: Partial<LineDraft>): void => {
    onChange(lines.map((line) => (line.key === key ? { ...line, ...change } : line)))
  }
  const change = (key: number, field: 'cost' | 'quantity', value: string): void => { update(key, { [field]: value }) }
  // A product belongs to its category: another category starts without one.
  const chooseCategory = (key: number, itemId: string): void => { update(key, { itemId, stockId: null }) }
  const chooseProduct = (line: LineDraft, stockId: string): void => {
    const product = productsFor(linked ?? NoLinkedProducts, line.itemId).find((entry) => String(entry.stockId) === stockId)
    // The product's cost stands in for a cost not typed yet.
    const cost = line.cost === '' && product !== undefined && product.cost > 0 ? String(product.cost) : line.cost
    update(line.key, { stockId: stockId === '' ? null : Number(stockId), cost })
  }
  const nextKey = Math.max(0, ...lines.map((line) => line.key)) + 1
  return (
    <fieldset className="expense-lines">
      <legend>Lines</legend>
      <table className="kit-table">
        <thead>
          <tr>
            <th>Category</th>
            {linked !== undefined && <th>Product</th>}
            <th>Cost</th>
            <th>Quantity</th>
            <th className="num">Amount</th>
            <th>
              <span className="kit-visually-hidden">Remove</span>
            </th>
          </tr>
        </thead>
        <tbody>
          {lines.map((line, index) => {
            const amount = (Number(line.cost) || 0) * (Number(line.quantity) || 0)
            const row = String(index + 1)
            const products = linked === undefined ? [] : productsFor(linked, line.itemId)
            return (
              <tr key={line.key}>
                <td>
                  <Select aria-label={`Category of line ${row}`} value={line.itemId} disabled={locked} onChange={(event) => { chooseCategory(line.key, event.target.value) }}>
                    <option value="">Select…</option>
                    {categories.map((category) => (
                      <option key={category.itemId} value={category.itemId}>
                        {category.description}
                      </option>
                    ))}
                  </Select>
                </td>
                {linked !== undefined && (
                  <td>
                    {products.length > 0 && (
                      <Select aria-label={`Product of line ${row}`} value={line.stockId ?? ''} disabled={locked} onChange={(event) => { chooseProduct(line, event.target.value) }}>
                        <option value="">Select…</option>
                        {/* A product held from before (a scheduled run's request) stays, though the list lacks it. */}
                        {(line.stockId ?? null) !== null && !products.some((product) => product.stockId === line.stockId) && <option value={String(line.stockId)}>{`Product #${String(line.stockId)}`}</option>}
                        {products.map((product) => (
                          <option key={String(product.stockId)} value={String(product.stockId)}>
                            {product.name}
                          </option>
                        ))}
                      </Select>
                    )}
                  </td>
                )}
                <td>
                  <Input aria-label={`Cost of line ${row}`} type="number" min={0} step="0.01" value={line.cost} disabled={locked} onChange={(event) => { change(line.key, 'cost', event.target.value) }} />
                </td>
                <td>
                  <Input aria-label={`Quantity of line ${row}`} type="number" min={1} step="1" value={line.quantity} disabled={locked} onChange={(event) => { change(line.key, 'quantity', event.target.value) }} />
                </td>
                <td className="num">{money(amount)}</td>
                <td>
                  <IconButton
                    size="sm"
                    label={`Remove line ${row}`}
                    icon={<Trash2 aria-hidden="true" size={16} />}
                    disabled={locked || lines.length === 1 || (line.expenseId ?? 0) > 0}
                    onClick={() => { onChange(lines.filter((other) => other.key !== line.key)) }}
                  />
                </td>
              </tr>
            )
          })}
        </tbody>
      </table>
      <Button size="sm" disabled={locked} onClick={() => { onChange([...lines, blankLine(nextKey)]) }}>
        Add Line
      </Button>
    </fieldset>
  )
}
