import { useState } from 'react'
import { Alert } from '../../../kit/Alert.tsx'
import { Button } from '../../../kit/Button.tsx'
import { Field, Input, Select } from '../../../kit/Field.tsx'
import { Modal } from '../../../kit/Modal.tsx'
import { Checkbox } from '../../../kit/Checkbox.tsx'
import { describeError } from '../../../platform/api/describeError.ts'
import { daysProblem, ExclusionMultipliers, generationRequest, ReceivingStoreScope, settingsReady, startSettings, WholeBusinessScope, type GenerationMode, type GenerationSettings } from './generationForm.ts'
import { OrderSuggestionService } from './orderSuggestions.ts'
import { previewRows, type PreviewRow } from './suggestedLines.ts'
import { SuggestionTable } from './SuggestionTable.tsx'

export const PreviewFailedText = 'The suggested products could not be loaded. Please try again.'

const Modes: readonly { mode: GenerationMode; label: string }[] = [
  { mode: 'space', label: 'By stock space' },
  { mode: 'performance', label: 'By sales performance' },
]

interface Props {
  open: boolean
  supplierId: number
  storeId: number
  onClose: () => void
  onAdd: (rows: readonly PreviewRow[]) => void
}

// Suggestions for this order from the service, previewed before any is taken.
export function GenerateOrderDialog({ open, supplierId, storeId, onClose, onAdd }: Props) {
  const [settings, setSettings] = useState<GenerationSettings>(startSettings)
  const [rows, setRows] = useState<PreviewRow[] | null>(null)
  const [busy, setBusy] = useState(false)
  const [problem, setProblem] = useState<string | null>(null)
  // A preview belongs to the choices it was made from.
  const change = (next: Partial<GenerationSettings>) => {
    setSettings({ ...settings, ...next })
    setRows(null)
  }
  const preview = async () => {
    setBusy(true)
    setProblem(null)
    try {
      const suggestions =
        settings.mode === 'space'
          ? await OrderSuggestionService.byStockSpace({ params: { scope: settings.scope, storeId, supplierId } })
          : await OrderSuggestionService.bySalesPerformance({ body: generationRequest(settings, supplierId, storeId) })
      setRows(previewRows(suggestions))
    } catch (error) {
      setProblem(describeError(error, PreviewFailedText))
    } finally {
      setBusy(false)
    }
  }
  const performance = settings.mode === 'performance'
  const chosen = (rows ?? []).filter((row) => row.selected)
  return (
    <Modal
      open={open}
      onClose={onClose}
      title="Generate order"
      width="full"
      closable={!busy}
      footer={
        <>
          <Button disabled={busy} onClick={onClose}>Cancel</Button>
          <Button variant="primary" disabled={busy || chosen.length === 0} onClick={() => { onAdd(chosen) }}>Add selected products</Button>
        </>
      }
    >
      <div className="purchase-order-generate">
        <fieldset className="purchase-order-generate__modes">
          <legend>Generate by</legend>
          {Modes.map((entry) => (
            <label key={entry.mode}><input type="radio" name="generation-mode" checked={settings.mode === entry.mode} onChange={() => { change({ mode: entry.mode }) }} /> {entry.label}</label>
          ))}
        </fieldset>
        <div className="purchase-order-generate__fields">
          <Field label="Data scope">
            {({ id }) => (
              <Select id={id} value={settings.scope} onChange={(event) => { change({ scope: Number(event.target.value) }) }}>
                <option value={ReceivingStoreScope}>Receiving store</option>
                <option value={WholeBusinessScope}>Whole business</option>
              </Select>
            )}
          </Field>
          {performance && (
            <>
              <Field label="Order cover (days)" error={daysProblem(settings.horizonDays) ?? undefined}>
                {({ id, describedBy }) => <Input id={id} inputMode="numeric" aria-describedby={describedBy} value={settings.horizonDays} onChange={(event) => { change({ horizonDays: event.target.value }) }} />}
              </Field>
              <Field label="Product validity (days)" error={daysProblem(settings.validityDays) ?? undefined}>
                {({ id, describedBy }) => <Input id={id} inputMode="numeric" aria-describedby={describedBy} value={settings.validityDays} onChange={(event) => { change({ validityDays: event.target.value }) }} />}
              </Field>
              <Field label="Exclusion buffer">
                {({ id }) => (
                  <Select id={id} value={settings.exclusionMultiplier} onChange={(event) => { change({ exclusionMultiplier: Number(event.target.value) }) }}>
                    {ExclusionMultipliers.map((times) => <option key={times} value={times}>{`${String(times)} × consumption`}</option>)}
                  </Select>
                )}
              </Field>
              <Checkbox className="purchase-order-generate__factor" checked={settings.applyFactor} onChange={(event) => { change({ applyFactor: event.target.checked }) }} label="Apply store pack factor" />
            </>
          )}
        </div>
        <div>
          <Button busy={busy} busyText="Loading…" disabled={busy || !settingsReady(settings)} onClick={() => void preview()}>Preview products</Button>
        </div>
        {problem && <Alert>{problem}</Alert>}
        {rows && <SuggestionTable rows={rows} onChange={setRows} />}
      </div>
    </Modal>
  )
}
