import { useState } from 'react'
import { Alert } from '../../../kit/Alert.tsx'
import { TextField } from '../../../kit/Field.tsx'
import { FormDialog } from '../../../kit/FormDialog.tsx'
import { draftFields } from './draftFields.ts'
import { editLevel, levelBody, levelPriceWarning, levelProblems, NewLevelDraft, type LevelDraft } from './levelDraft.ts'
import { usePriceWrites } from './priceQueries.ts'
import { ReferenceBar, type ProductDefinitionProps } from './ReferenceBar.tsx'
import { useAddSubmit } from './useAddSubmit.ts'
import { isolatedText } from '../../../kit/isolatedText.ts'

// A quantity price level of one product: from the minimum quantity on, each
// unit sells at the single price.
export function AddPriceLevelDialog({ product, reference, onClose }: ProductDefinitionProps) {
  const [draft, setDraft] = useState<LevelDraft>(NewLevelDraft)
  const writes = usePriceWrites()
  const add = useAddSubmit({
    problems: levelProblems(draft),
    send: () => writes.addLevel.mutateAsync(levelBody(product.id, draft)),
    reload: () => writes.reloadPrices(product.id),
    success: `Price level "${isolatedText(draft.description.trim())}" added.`,
    failure: 'Failed to add price level',
    onDone: onClose,
  })
  const warning = levelPriceWarning(draft, reference.selling)
  const typed = draftFields(draft, setDraft, editLevel)
  return (
    <FormDialog open onClose={onClose} title="Add Price Level" onSubmit={add.submit} busy={add.busy} error={add.error} submitLabel="Add Price Level">
      <ReferenceBar {...reference} />
      <TextField label="Description" placeholder="e.g. Bulk Tier 1" error={add.shown.description} {...typed('description')} />
      <div className="pricing-pair">
        <TextField label="Min Qty" inputMode="decimal" error={add.shown.quantity} {...typed('quantity')} />
        <TextField label="Bulk Price" inputMode="decimal" {...typed('bulk')} />
        <TextField label="Single Price" inputMode="decimal" help="Price per unit; this is the price saved." error={add.shown.single} {...typed('single')} />
      </div>
      {warning !== null && <Alert tone="warning">{warning}</Alert>}
    </FormDialog>
  )
}
