import { useState } from 'react'
import { Alert } from '../../../kit/Alert.tsx'
import { Badge } from '../../../kit/Badge.tsx'
import { Button } from '../../../kit/Button.tsx'
import { Field, Select, TextArea, TextField } from '../../../kit/Field.tsx'
import { FormDialog } from '../../../kit/FormDialog.tsx'
import { reportOutcome, useSingleFlight } from '../../../kit/singleFlight.ts'
import { takeAttemptKey } from '../../../shared/attemptKeys/index.ts'
import { quantityText } from '../../../shared/format/formatters.ts'
import { adjustByOf, adjustmentProblem, finalCountOf } from './stockAdjustment.ts'
import { reloadStock, useAdjustmentTypes, useAdjustStock } from './stockQueries.ts'
import type { StoreQuantity } from './storeQuantities.ts'

export interface AdjustStockProps {
  product: { id: number; description: string; costPrice: number }
  stores: readonly StoreQuantity[]
  // The store the dialog was opened for; the first store otherwise.
  storeId: number | null
  canSeeCost: boolean
  onClose: () => void
}

export function AdjustStockDialog({ product, stores, storeId, canSeeCost, onClose }: AdjustStockProps) {
  const types = useAdjustmentTypes(true)
  const { client, adjust } = useAdjustStock()
  const flight = useSingleFlight()
  const [store, setStore] = useState<number | null>(storeId ?? stores.at(0)?.storeId ?? null)
  const [adjustBy, setAdjustBy] = useState('')
  const [finalCount, setFinalCount] = useState('')
  const [chosenType, setChosenType] = useState<number | null>(null)
  const [cost, setCost] = useState(String(product.costPrice))
  const [remarks, setRemarks] = useState('')
  const [error, setError] = useState<string | null>(null)
  const typeId = chosenType ?? types.data?.at(0)?.typeId ?? null
  const current = stores.find((entry) => entry.storeId === store)?.quantity ?? 0
  const signed = Number(adjustBy)

  const save = async () => {
    const problem = adjustmentProblem({ storeId: store, adjustBy, typeId, cost: canSeeCost ? cost : '0' })
    if (problem !== null || store === null || typeId === null) {
      setError(problem)
      return
    }
    const trimmed = remarks.trim()
    const change = { productId: product.id, storeId: store, adjustBy: signed, adjustmentTypeId: typeId, cost: canSeeCost ? Number(cost) : product.costPrice, remarks: trimmed === '' ? null : trimmed }
    // The same adjustment sent again (a retry, or Save after a lost reply) keeps its key.
    const key = takeAttemptKey('stock-adjustment', JSON.stringify(change))
    setError(null)
    const outcome = await flight.start(
      {
        run: async () => {
          await adjust.mutateAsync({ ...change, uniqueReference: key.uniqueReference })
          key.complete()
        },
        reload: () => reloadStock(client),
        success: () => `Stock of "${product.description}" adjusted by ${quantityText(signed)}.`,
        failure: 'Failed to save adjustment. Please try again.',
      },
      { quiet: true },
    )
    if (outcome.kind === 'failed') setError(outcome.message)
    else if (outcome.kind !== 'ignored') {
      reportOutcome(outcome)
      onClose()
    }
  }

  return (
    <FormDialog open onClose={onClose} title="Adjust Stock" onSubmit={() => void save()} busy={flight.busy} error={error} submitLabel="Save Adjustment">
      <p className="catalogue-sub">{product.description}</p>
      <Field label="Store">
        {({ id }) => (
          <Select
            id={id}
            value={store === null ? '' : String(store)}
            onChange={(event) => {
              setStore(event.target.value === '' ? null : Number(event.target.value))
              setAdjustBy('')
              setFinalCount('')
            }}
          >
            <option value="">-- Select Store --</option>
            {stores.map((entry) => (
              <option key={entry.storeId} value={String(entry.storeId)}>
                {entry.name}
              </option>
            ))}
          </Select>
        )}
      </Field>
      <TextField label="Current Qty" value={quantityText(current)} readOnly />
      <div className="catalogue-ratio">
        <TextField
          label="Adjust By"
          inputMode="decimal"
          value={adjustBy}
          onChange={(event) => {
            setAdjustBy(event.target.value)
            setFinalCount(finalCountOf(current, event.target.value))
          }}
          trailing={Number.isFinite(signed) && signed !== 0 ? <Badge tone={signed > 0 ? 'success' : 'danger'}>{signed > 0 ? 'Adjust In (+)' : 'Adjust Out (−)'}</Badge> : undefined}
        />
        <TextField
          label="Final Count"
          inputMode="decimal"
          value={finalCount}
          onChange={(event) => {
            setFinalCount(event.target.value)
            setAdjustBy(adjustByOf(current, event.target.value))
          }}
        />
      </div>
      {types.isError ? (
        <Alert
          tone="danger"
          action={
            <Button size="sm" onClick={() => void types.refetch()}>
              Retry loading types
            </Button>
          }
        >
          Unable to load adjustment types.
        </Alert>
      ) : (
        <Field label="Adjustment Type">
          {({ id }) => (
            <Select id={id} value={typeId === null ? '' : String(typeId)} onChange={(event) => { setChosenType(event.target.value === '' ? null : Number(event.target.value)) }}>
              {typeId === null && <option value="">{types.isLoading ? 'Loading types…' : '-- Select Type --'}</option>}
              {(types.data ?? []).map((type) => (
                <option key={type.typeId} value={String(type.typeId)}>
                  {type.description}
                </option>
              ))}
            </Select>
          )}
        </Field>
      )}
      {canSeeCost && <TextField label="Unit Cost" inputMode="decimal" value={cost} onChange={(event) => { setCost(event.target.value) }} />}
      <Field label="Remarks (optional)">
        {({ id }) => <TextArea id={id} placeholder="Reason for adjustment…" value={remarks} onChange={(event) => { setRemarks(event.target.value) }} />}
      </Field>
    </FormDialog>
  )
}
