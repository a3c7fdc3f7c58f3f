import { useState, type ReactNode } from 'react'
import { TextField } from '../../../kit/Field.tsx'
import { FormDialog } from '../../../kit/FormDialog.tsx'
import { plural } from '../../../shared/format/formatters.ts'
import type { BulkTexts } from '../bulkTexts.ts'
import type { BulkWrite } from '../productService.ts'
import { markupAmounts, offeredOperations, type MarkupType } from './bulkMarkup.ts'

interface Props {
  ids: readonly number[]
  may: { prices: boolean; cost: boolean }
  // The bar's keyed write over the selection, and what it shows of it.
  send: (body: BulkWrite, texts: BulkTexts) => Promise<void>
  busy: boolean
  locked: boolean
  error: string | null
  notice: ReactNode
  onClose: () => void
}

const NoAmounts = { value: '', cost: '', price: '' }

// One bulk price operation over the selected products; the service skips the
// products it would leave priced below cost.
export function AdjustPricesDialog({ ids, may, send, busy, locked, error, notice, onClose }: Props) {
  const operations = offeredOperations(may)
  const [type, setType] = useState<MarkupType | undefined>(operations.at(0)?.type)
  const [typed, setTyped] = useState(NoAmounts)
  const amounts = type === undefined ? null : markupAmounts(type, typed)
  const apply = () => {
    if (type === undefined || amounts === null) return
    void send({ action: 'markup', productIds: ids, markupType: type, ...amounts }, { success: () => `Prices adjusted on ${plural(ids.length, 'product')}.`, failure: 'Unable to adjust prices.' })
  }
  return (
    <FormDialog open onClose={onClose} title={`Adjust Prices — ${String(ids.length)}`} onSubmit={apply} busy={busy} error={error} submitLabel="Apply" submitDisabled={amounts === null}>
      {notice}
      <fieldset className="catalogue-choices" disabled={locked}>
        <legend>Operation</legend>
        {operations.map((operation) => (
          <label key={operation.type}>
            <input
              type="radio"
              name="markup-type"
              checked={type === operation.type}
              onChange={() => {
                setType(operation.type)
                setTyped(NoAmounts)
              }}
            />
            <span>
              {operation.label} <span className="catalogue-sub">{operation.description}</span>
            </span>
          </label>
        ))}
      </fieldset>
      {type === 'AddToBoth' ? (
        <div className="catalogue-ratio">
          <TextField label="Add to Cost Price (≥ 0)" inputMode="decimal" disabled={locked} value={typed.cost} onChange={(event) => { setTyped({ ...typed, cost: event.target.value }) }} />
          <TextField label="Adjust Selling Price" help="Negative to reduce" inputMode="decimal" disabled={locked} value={typed.price} onChange={(event) => { setTyped({ ...typed, price: event.target.value }) }} />
        </div>
      ) : (
        <TextField label={type === 'Fixed' ? 'Selling Price' : 'Percent'} inputMode="decimal" disabled={locked} value={typed.value} onChange={(event) => { setTyped({ ...typed, value: event.target.value }) }} />
      )}
      <p className="catalogue-note">Products where the result would make selling price lower than cost will be skipped.</p>
    </FormDialog>
  )
}
