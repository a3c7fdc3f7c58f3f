import { useState } from 'react'
import { useQuery } from '@tanstack/react-query'
import { Button } from '../../kit/Button.tsx'
import { FormDialog } from '../../kit/FormDialog.tsx'
import { OperationPicker } from '../../shared/inventoryOperations/OperationPicker.tsx'
import { quantityText } from '../../shared/format/formatters.ts'
import { candidateLabel, canSaveDraft, formulaBody, withMaterial, withoutMaterial, type FormulaDraft } from './formulaRules.ts'
import { type Candidate, type FormulaBody } from './productionService.ts'
import { isolatedText } from '../../kit/isolatedText.ts'
import { ProductionQueries } from './productionQueries.ts'

interface Props {
  // The formula's product and name when it exists; a new formula has none.
  existing: { productId: number; label: string } | null
  initial: FormulaDraft
  busy: boolean
  error: string | null
  onSave: (body: FormulaBody) => void
  onClose: () => void
}

const pickRows = (candidates: readonly Candidate[]) => candidates.map((candidate) => ({ productId: candidate.productId, name: candidateLabel(candidate) }))

// Edits one recipe: which product it makes, how much one recipe yields and
// the raw materials it takes. The product of a saved formula stays.
export function FormulaEditorDialog({ existing, initial, busy, error, onSave, onClose }: Props) {
  const products = useQuery({ ...ProductionQueries.producibleProducts(), enabled: existing === null })
  const materials = useQuery(ProductionQueries.rawMaterials())
  const [draft, setDraft] = useState(initial)
  // The field keeps what was typed: rewritten from the number, a cleared field
  // would read 0 and "2." would lose its point.
  const [output, setOutput] = useState(() => String(initial.outputQuantity))
  const [materialId, setMaterialId] = useState('')
  const [quantity, setQuantity] = useState('')
  const chosen = (materials.data ?? []).find((material) => String(material.productId) === materialId)
  const add = () => {
    setDraft(withMaterial(draft, chosen, Number(quantity)))
    setMaterialId('')
    setQuantity('')
  }
  const submit = () => {
    const body = formulaBody(draft)
    if (body) onSave(body)
  }
  return (
    <FormDialog open title={existing ? `Formula for ${existing.label}` : 'New product formula'} onClose={onClose} onSubmit={submit} busy={busy} error={error} submitDisabled={!canSaveDraft(draft)} width="xl">
      <div className="formula-editor">
        <div className="formula-editor__fields">
          {existing ? (
            <p className="formula-editor__product">
              <span className="kit-field__label">Finished product</span>
              <bdi>{existing.label}</bdi>
            </p>
          ) : (
            <OperationPicker
              field="Finished product"
              rows={pickRows(products.data ?? [])}
              value={draft.productId === null ? '' : String(draft.productId)}
              onChange={(identity) => { setDraft({ ...draft, productId: identity === '' ? null : Number(identity) }) }}
              disabled={busy}
            />
          )}
          <label className="kit-field">
            <span className="kit-field__label">Output quantity</span>
            <input className="kit-input" type="number" min="0.0001" step="0.0001" value={output} disabled={busy} onChange={(event) => { setOutput(event.target.value); setDraft({ ...draft, outputQuantity: Number(event.target.value) }) }} />
          </label>
          <fieldset className="formula-editor__add">
            <legend>Add a raw material</legend>
            <OperationPicker field="Raw material" rows={pickRows(materials.data ?? [])} value={materialId} onChange={setMaterialId} required={false} disabled={busy} />
            <label className="kit-field">
              <span className="kit-field__label">Quantity</span>
              <input className="kit-input" type="number" min="0.0001" step="0.0001" value={quantity} disabled={busy} onChange={(event) => { setQuantity(event.target.value) }} />
            </label>
            <Button onClick={add} disabled={busy || chosen === undefined || !(Number(quantity) > 0)}>Add material</Button>
          </fieldset>
          {materials.isError && <p className="formula-editor__problem" role="alert">The raw materials could not be loaded.</p>}
        </div>
        <aside className="formula-editor__side">
          <h3>Materials per recipe</h3>
          {draft.materials.length === 0 ? (
            <p className="muted">No raw materials yet.</p>
          ) : (
            <ul className="formula-editor__lines">
              {draft.materials.map((material) => (
                <li key={material.productId}>
                  <span><bdi>{material.description}</bdi> — {quantityText(material.quantity)} {material.unit}</span>
                  <Button variant="ghost" size="sm" disabled={busy} onClick={() => { setDraft(withoutMaterial(draft, material.productId)) }} aria-label={`Remove ${isolatedText(material.description)}`}>Remove</Button>
                </li>
              ))}
            </ul>
          )}
          <p className="muted">Quantities are scaled automatically when a production batch is created.</p>
        </aside>
      </div>
    </FormDialog>
  )
}
