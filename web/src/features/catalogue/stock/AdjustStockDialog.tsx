import { useState } from 'react'
import { Alert } from '../../../kit/Alert.tsx'
import { Badge } from '../../../kit/Badge.tsx'
import { Button } from '../../../kit/Button.tsx'
import { Field, Select, TextArea, TextField } from '../../../kit/Field.tsx'
import { FormDialog } from '../../../kit/FormDialog.tsx'
import { RefreshWarning } from '../../../kit/singleFlight.ts'
import { showToast } from '../../../kit/toastStore.ts'
import { describeError } from '../../../platform/api/describeError.ts'
import { recordedNotice, UnconfirmedNotice, type WriteResult } from '../../../shared/attemptKeys/index.ts'
import { quantityText } from '../../../shared/format/formatters.ts'
import { adjustByOf, adjustmentProblem, finalCountOf } from './stockAdjustment.ts'
import { useAdjustmentTypes, useAdjustStock } from './stockQueries.ts'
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
  const adjust = useAdjustStock(product.id)
  const locked = adjust.locked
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

  const settle = (result: WriteResult<unknown>): void => {
    if (result.kind === 'refused') setError(describeError(result.error, 'Failed to save adjustment. Please try again.'))
    if (result.kind !== 'confirmed') return
    const adjusted = `Stock of "${product.description}" adjusted by ${quantityText(signed)}.`
    // Found by reading back after no answer: the toast says so before the change.
    const done = result.recorded === true ? recordedNotice(adjusted) : adjusted
    if (result.reloaded) showToast(done, 'success')
    else showToast(`${done} ${RefreshWarning}`, 'warning')
    onClose()
  }

  const close = (): void => {
    adjust.cancel()
    onClose()
  }

  const save = async () => {
    if (locked) {
      settle(await adjust.retry())
      return
    }
    const problem = adjustmentProblem({ storeId: store, adjustBy, typeId, cost: canSeeCost ? cost : '0' })
    if (problem !== null || store === null || typeId === null) {
      setError(problem)
      return
    }
    const trimmed = remarks.trim()
    const change = { productId: product.id, storeId: store, adjustBy: signed, adjustmentTypeId: typeId, cost: canSeeCost ? Number(cost) : product.costPrice, remarks: trimmed === '' ? null : trimmed }
    setError(null)
    settle(await adjust.submit(change))
  }

  return (
    <FormDialog open onClose={close} title="Adjust Stock" onSubmit={() => void save()} busy={adjust.busy} error={error} submitLabel="Save Adjustment">
      <p className="catalogue-sub">{product.description}</p>
      <Field label="Store">
        {({ id }) => (
          <Select
            id={id}
            value={store === null ? '' : String(store)}
            disabled={locked}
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
          disabled={locked}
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
          disabled={locked}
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
            <Select id={id} value={typeId === null ? '' : String(typeId)} disabled={locked} onChange={(event) => { setChosenType(event.target.value === '' ? null : Number(event.target.value)) }}>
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
      {canSeeCost && <TextField label="Unit Cost" inputMode="decimal" value={cost} disabled={locked} onChange={(event) => { setCost(event.target.value) }} />}
      <Field label="Remarks (optional)">
        {({ id }) => <TextArea id={id} placeholder="Reason for adjustment…" value={remarks} disabled={locked} onChange={(event) => { setRemarks(event.target.value) }} />}
      </Field>
      <UnconfirmedNotice write={adjust} onRetry={() => void save()} />
    </FormDialog>
  )
}
