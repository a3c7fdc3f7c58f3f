import { useState } from 'react'
import { Button } from '../../../kit/Button.tsx'
import { TextField } from '../../../kit/Field.tsx'
import type { OperationRow } from '../../../shared/inventoryOperations/operationReplies.ts'
import { OperationPicker } from '../../../shared/inventoryOperations/OperationPicker.tsx'
import { rowLabel } from '../../../shared/inventoryOperations/rowRules.ts'
import { lineItem, type Activity, type LineDraft } from './incentiveRules.ts'

const blank = { productId: '', quantity: '', unitCost: '0', expiryDate: '' }

// One product line being entered: the product, its quantity, the reference
// cost and, for stock received, its expiry date.
export function LineEntry({ products, activity, disabled, onAdd }: { products: readonly OperationRow[]; activity: Activity; disabled: boolean; onAdd: (line: LineDraft) => void }) {
  const [entry, setEntry] = useState(blank)
  const [problem, setProblem] = useState<string | null>(null)
  const add = () => {
    const product = products.find((row) => String(row.id) === entry.productId)
    if (!product) {
      setProblem('Choose a product.')
      return
    }
    const line: LineDraft = { productId: Number(product.id), description: rowLabel(product), quantity: entry.quantity, unitCost: entry.unitCost, expiryDate: entry.expiryDate }
    const checked = lineItem(line, activity)
    if ('problem' in checked) {
      setProblem(checked.problem)
      return
    }
    setProblem(null)
    setEntry(blank)
    onAdd(line)
  }
  return (
    <fieldset className="incentive-entry" disabled={disabled}>
      <legend>Add a product</legend>
      <OperationPicker field="Product" required={false} rows={products} value={entry.productId} onChange={(productId) => { setEntry({ ...entry, productId }) }} />
      <TextField label="Quantity" inputMode="decimal" value={entry.quantity} onChange={(event) => { setEntry({ ...entry, quantity: event.target.value }) }} />
      <TextField label="Reference cost" inputMode="decimal" value={entry.unitCost} onChange={(event) => { setEntry({ ...entry, unitCost: event.target.value }) }} />
      {!activity.sendMode && <TextField label="Expiry date" type="date" value={entry.expiryDate} onChange={(event) => { setEntry({ ...entry, expiryDate: event.target.value }) }} />}
      <Button onClick={add}>Add product</Button>
      {problem && <p className="kit-field__error" role="alert">{problem}</p>}
    </fieldset>
  )
}
