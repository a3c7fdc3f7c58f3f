import { useState } from 'react'
import { TextField } from '../../../kit/Field.tsx'
import { FormDialog } from '../../../kit/FormDialog.tsx'
import { draftFields } from './draftFields.ts'
import { usePriceWrites } from './priceQueries.ts'
import { ReferenceBar, type ProductDefinitionProps } from './ReferenceBar.tsx'
import { useAddSubmit } from './useAddSubmit.ts'
import { editWholesaleDraft, NewWholesaleDraft, wholesaleBody, wholesaleProblems, type WholesaleDraft } from './wholesaleDraft.ts'
import { isolatedText } from '../../../kit/isolatedText.ts'
import { Checkbox } from '../../../kit/Checkbox.tsx'

// A pack of one product sold whole at its pack price.
export function AddWholesaleDialog({ product, reference, onClose }: ProductDefinitionProps) {
  const [draft, setDraft] = useState<WholesaleDraft>(NewWholesaleDraft)
  const writes = usePriceWrites()
  const add = useAddSubmit({
    problems: wholesaleProblems(draft),
    send: () => writes.addWholesale.mutateAsync(wholesaleBody(product.id, draft)),
    reload: () => writes.reloadPrices(product.id),
    success: `Wholesale "${isolatedText(draft.description.trim())}" added.`,
    failure: 'Failed to add wholesale definition',
    onDone: onClose,
  })
  const text = draftFields(draft, setDraft, (current, field: 'code' | 'description', typed) => ({ ...current, [field]: typed }))
  const amount = draftFields(draft, setDraft, editWholesaleDraft)
  return (
    <FormDialog open onClose={onClose} title="Add Wholesale" onSubmit={add.submit} busy={add.busy} error={add.error} submitLabel="Add Wholesale">
      <ReferenceBar {...reference} />
      <div className="pricing-pair">
        <TextField label="Code" placeholder="e.g. WS-001" error={add.shown.code} {...text('code')} />
        <TextField label="Description" placeholder="e.g. Carton of 24" error={add.shown.description} {...text('description')} />
      </div>
      <div className="pricing-pair">
        <TextField label="Quantity" inputMode="decimal" error={add.shown.quantity} {...amount('quantity')} />
        <TextField label="Bulk Price" inputMode="decimal" help="Price for the whole pack; this is the price saved." error={add.shown.bulk} {...amount('bulk')} />
        <TextField label="Single Price" inputMode="decimal" help="Unit equivalent for convenience; the pack total is saved." error={add.shown.single} {...amount('single')} />
      </div>
      <Checkbox checked={draft.online} onChange={(event) => { setDraft({ ...draft, online: event.target.checked }) }} label="Sell this wholesale item online" />
    </FormDialog>
  )
}
