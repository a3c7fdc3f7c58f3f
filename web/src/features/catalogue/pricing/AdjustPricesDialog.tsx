import { useState } from 'react'
import { TextField } from '../../../kit/Field.tsx'
import { FormDialog } from '../../../kit/FormDialog.tsx'
import { reportOutcome, useSingleFlight } from '../../../kit/singleFlight.ts'
import { plural } from '../../../shared/format/formatters.ts'
import { markupAmounts, offeredOperations, type MarkupType } from './bulkMarkup.ts'
import { usePriceWrites } from './priceQueries.ts'

interface Props {
  ids: readonly number[]
  may: { prices: boolean; cost: boolean }
  reload: () => Promise<unknown>
  onDone: () => void
  onClose: () => void
}

const NoAmounts = { value: '', cost: '', price: '' }

// One bulk price operation over the selected products; the service skips the
// products it would leave priced below cost.
export function AdjustPricesDialog({ ids, may, reload, onDone, onClose }: Props) {
  const operations = offeredOperations(may)
  const [type, setType] = useState<MarkupType | undefined>(operations.at(0)?.type)
  const [typed, setTyped] = useState(NoAmounts)
  const [error, setError] = useState<string | null>(null)
  const writes = usePriceWrites()
  const flight = useSingleFlight()
  const amounts = type === undefined ? null : markupAmounts(type, typed)
  const apply = async () => {
    if (type === undefined || amounts === null) return
    setError(null)
    const outcome = await flight.start(
      { run: () => writes.bulk.mutateAsync({ ids, type, amounts }), reload, success: () => `Prices adjusted on ${plural(ids.length, 'product')}.`, failure: 'Unable to adjust prices.' },
      { quiet: true },
    )
    if (outcome.kind === 'failed') setError(outcome.message)
    else if (outcome.kind !== 'ignored') {
      reportOutcome(outcome)
      onDone()
    }
  }
  return (
    <FormDialog open onClose={onClose} title={`Adjust Prices — ${String(ids.length)}`} onSubmit={() => void apply()} busy={flight.busy} error={error} submitLabel="Apply" submitDisabled={amounts === null}>
      <fieldset className="catalogue-choices">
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
          <TextField label="Add to Cost Price (≥ 0)" inputMode="decimal" value={typed.cost} onChange={(event) => { setTyped({ ...typed, cost: event.target.value }) }} />
          <TextField label="Adjust Selling Price" help="Negative to reduce" inputMode="decimal" value={typed.price} onChange={(event) => { setTyped({ ...typed, price: event.target.value }) }} />
        </div>
      ) : (
        <TextField label={type === 'Fixed' ? 'Selling Price' : 'Percent'} inputMode="decimal" value={typed.value} onChange={(event) => { setTyped({ ...typed, value: event.target.value }) }} />
      )}
      <p className="catalogue-note">Products where the result would make selling price lower than cost will be skipped.</p>
    </FormDialog>
  )
}
