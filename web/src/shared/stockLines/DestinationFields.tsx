import { Input } from '../../kit/Field.tsx'
import { quantityText } from '../format/formatters.ts'
import type { DestinationCheck } from './purchaseLine.ts'
import { stockAt, type StoreQuantity } from './purchaseProducts.ts'

export interface DestinationStore {
  storeId: number
  storeName: string
}

interface Props {
  stores: readonly DestinationStore[]
  stock: readonly StoreQuantity[]
  typed: Readonly<Record<number, string>>
  check: DestinationCheck
  disabled: boolean
  onChange: (storeId: number, text: string) => void
}

// Units of the line passed on to other stores, each with what it holds now.
export function DestinationFields({ stores, stock, typed, check, disabled, onChange }: Props) {
  if (stores.length === 0) return <p className="muted">No other stores can take part of this line.</p>
  return (
    <fieldset className="stock-lines__destinations">
      <legend>Destinations</legend>
      {stores.map((store) => {
        const id = `destination-${String(store.storeId)}`
        const problem = store.storeId in check.problems ? check.problems[store.storeId] : undefined
        return (
          <div key={store.storeId} className="stock-lines__destination">
            <label htmlFor={id}>
              {store.storeName} <span className="muted">(on hand {quantityText(stockAt({ stockQuantities: [...stock] }, store.storeId) ?? 0)})</span>
            </label>
            <Input id={id} inputMode="decimal" value={typed[store.storeId] ?? ''} disabled={disabled} aria-invalid={problem !== undefined || undefined} onChange={(event) => { onChange(store.storeId, event.target.value) }} />
            {problem && <p className="kit-field__error" role="alert">{problem}</p>}
          </div>
        )
      })}
      {check.totalProblem && <p className="kit-field__error" role="alert">{check.totalProblem}</p>}
    </fieldset>
  )
}
