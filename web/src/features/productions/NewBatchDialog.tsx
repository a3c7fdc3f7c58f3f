import { useState } from 'react'
import { useQuery } from '@tanstack/react-query'
import { FormDialog } from '../../kit/FormDialog.tsx'
import { OperationPicker } from '../../shared/inventoryOperations/OperationPicker.tsx'
import { materialPlan } from './batchRules.ts'
import { candidateLabel, outputText } from './formulaRules.ts'
import { describeError } from '../../platform/api/describeError.ts'
import { UnconfirmedNotice, type Write, type WriteResult } from '../../shared/attemptKeys/index.ts'
import { BatchActionFailedText } from './BatchWriteDialog.tsx'
import type { NewBatch } from './productionService.ts'
import { ProductionQueries } from './productionQueries.ts'

interface Props {
  write: Write<NewBatch, unknown>
  onDone: (reloaded: boolean, recorded: boolean) => void
  onClose: () => void
}

// Plans a batch from a formula: the planned output, and what it will take of
// each raw material once started. A batch sent without an answer is shown
// again as it was sent until it is confirmed or started again.
export function NewBatchDialog({ write, onDone, onClose }: Props) {
  const formulas = useQuery(ProductionQueries.formulas())
  const [formulaId, setFormulaId] = useState(() => (write.body === null ? '' : String(write.body.formulaId)))
  const [planned, setPlanned] = useState(() => (write.body === null ? '' : String(write.body.quantity)))
  const [description, setDescription] = useState(() => write.body?.description ?? '')
  const [problem, setProblem] = useState<string | null>(null)
  const formula = (formulas.data ?? []).find((entry) => String(entry.productId) === formulaId)
  const quantity = Number(planned)
  const ready = formula !== undefined && quantity > 0
  const locked = write.locked
  const settle = (result: WriteResult<unknown>) => {
    if (result.kind === 'confirmed') onDone(result.reloaded, result.recorded === true)
    else if (result.kind === 'refused') setProblem(describeError(result.error, BatchActionFailedText))
    else setProblem(null)
  }
  const submit = () => {
    if (formula && quantity > 0) void write.submit({ formulaId: formula.productId, quantity, description: description.trim() === '' ? null : description.trim() }).then(settle)
  }
  return (
    <FormDialog open title="New production batch" onClose={() => { if (!write.busy) onClose() }} onSubmit={submit} busy={write.busy} error={problem} submitLabel="Create batch" submitDisabled={!ready || write.phase === 'unconfirmed'} width="lg">
      <UnconfirmedNotice write={write} onRetry={() => void write.retry().then(settle)} />
      <OperationPicker
        field="Formula"
        rows={(formulas.data ?? []).map((entry) => ({ productId: entry.productId, name: candidateLabel(entry) }))}
        value={formulaId}
        onChange={setFormulaId}
        disabled={locked}
      />
      {formulas.isError && <p className="formula-editor__problem" role="alert">Unable to load product formulas.</p>}
      <label className="kit-field">
        <span className="kit-field__label">Planned output</span>
        <input className="kit-input" type="number" min="0.0001" step="0.0001" value={planned} disabled={locked} onChange={(event) => { setPlanned(event.target.value) }} />
      </label>
      <label className="kit-field">
        <span className="kit-field__label">Description</span>
        <input className="kit-input" value={description} disabled={locked} onChange={(event) => { setDescription(event.target.value) }} />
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
