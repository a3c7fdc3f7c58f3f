import { useState } from 'react'
import { useQuery } from '@tanstack/react-query'
import { FormDialog } from '../../kit/FormDialog.tsx'
import { OperationPicker } from '../../shared/inventoryOperations/OperationPicker.tsx'
import { materialPlan } from './batchRules.ts'
import { candidateLabel, outputText } from './formulaRules.ts'
import { ProductionService, type NewBatch } from './productionService.ts'
import { formulaKeys } from './queryKeys.ts'

interface Props {
  busy: boolean
  error: string | null
  onCreate: (batch: NewBatch) => void
  onClose: () => void
}

// Plans a batch from a formula: the planned output, and what it will take of
// each raw material once started.
export function NewBatchDialog({ busy, error, onCreate, onClose }: Props) {
  const formulas = useQuery({ ...ProductionService.getFormulas.query(formulaKeys.lists()), retry: false })
  const [formulaId, setFormulaId] = useState('')
  const [planned, setPlanned] = useState('')
  const [description, setDescription] = useState('')
  const formula = (formulas.data ?? []).find((entry) => String(entry.productId) === formulaId)
  const quantity = Number(planned)
  const ready = formula !== undefined && quantity > 0
  const submit = () => {
    if (formula && quantity > 0) onCreate({ formulaId: formula.productId, quantity, description: description.trim() === '' ? null : description.trim() })
  }
  return (
    <FormDialog open title="New production batch" onClose={onClose} onSubmit={submit} busy={busy} error={error} submitLabel="Create batch" submitDisabled={!ready} width="lg">
      <OperationPicker
        field="Formula"
        rows={(formulas.data ?? []).map((entry) => ({ productId: entry.productId, name: candidateLabel(entry) }))}
        value={formulaId}
        onChange={setFormulaId}
        disabled={busy}
      />
      {formulas.isError && <p className="formula-editor__problem" role="alert">Unable to load product formulas.</p>}
      <label className="kit-field">
        <span className="kit-field__label">Planned output</span>
        <input className="kit-input" type="number" min="0.0001" step="0.0001" value={planned} disabled={busy} onChange={(event) => { setPlanned(event.target.value) }} />
      </label>
      <label className="kit-field">
        <span className="kit-field__label">Description</span>
        <input className="kit-input" value={description} disabled={busy} onChange={(event) => { setDescription(event.target.value) }} />
      </label>
      {formula && (
        <section className="batch-plan" aria-label="Material plan">
          <h3>Material plan</h3>
          <p className="muted">{`One recipe makes ${outputText(formula)}.`}</p>
          <table className="kit-table batch-plan__table">
            <thead>
              <tr><th scope="col">Raw material</th><th scope="col" className="num">Required</th></tr>
            </thead>
            <tbody>
              {materialPlan(formula, quantity > 0 ? quantity : 0).map((line) => (
                <tr key={line.productId}>
                  <td><bdi>{line.description}</bdi></td>
                  <td className="num">{line.required}</td>
                </tr>
              ))}
            </tbody>
          </table>
        </section>
      )}
    </FormDialog>
  )
}
