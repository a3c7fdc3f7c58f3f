import { useQuery } from '@tanstack/react-query'
import { LoadedDocumentGate } from '../../kit/LoadedDocumentGate.tsx'
import { loadedDocumentOf } from '../../kit/loadedDocument.ts'
import { Modal } from '../../kit/Modal.tsx'
import { FormulaEditorDialog } from './FormulaEditorDialog.tsx'
import { candidateLabel, draftOf, newDraft } from './formulaRules.ts'
import type { FormulaBody, ProductFormula } from './productionService.ts'
import { ProductionQueries } from './productionQueries.ts'

interface Props {
  // The formula to change, or null for a new one.
  formula: ProductFormula | null
  busy: boolean
  error: string | null
  onSave: (body: FormulaBody) => void
  onClose: () => void
}

// A saved formula is replaced whole, so it is edited only from what the
// service holds now, never from a list that may be older.
export function FormulaEditing({ formula, ...editor }: Props) {
  if (formula === null) return <FormulaEditorDialog existing={null} initial={newDraft()} {...editor} />
  return <SavedFormulaEditing formula={formula} {...editor} />
}

function SavedFormulaEditing({ formula, ...editor }: Props & { formula: ProductFormula }) {
  const load = useQuery(ProductionQueries.formula(formula.productId))
  const document = loadedDocumentOf(load, () => formula)
  const label = candidateLabel(formula)
  if (document.state === 'loaded') return <FormulaEditorDialog existing={{ productId: formula.productId, label }} initial={draftOf(document.document)} {...editor} />
  return (
    <Modal open title={<>Formula for <bdi>{label}</bdi></>} onClose={editor.onClose} width="480px">
      <LoadedDocumentGate document={document} failure="Unable to load product formulas." retry={() => void load.refetch()}>
        {() => null}
      </LoadedDocumentGate>
    </Modal>
  )
}
