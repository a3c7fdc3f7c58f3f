import { useState } from 'react'
import { TextArea, TextField, Field } from '../../kit/Field.tsx'
import { FormDialog } from '../../kit/FormDialog.tsx'
import { useSingleFlight } from '../../kit/singleFlight.ts'
import { useVariantWrites } from './brandQueries.ts'
import { attributeValues } from './tagRecords.ts'

// "Create Attribute" from the wizard: a single-select attribute with its
// values; the new attribute's id and items are handed back to be selected.
export function AttributeDialog({ onClose, onCreated }: { onClose: () => void; onCreated: (tagId: number, itemIds: number[]) => void }) {
  const [description, setDescription] = useState('')
  const [values, setValues] = useState('')
  const [failure, setFailure] = useState<string | null>(null)
  const writes = useVariantWrites()
  const flight = useSingleFlight()
  const submit = async () => {
    setFailure(null)
    const outcome = await flight.start({ run: () => writes.addAttribute.mutateAsync({ description: description.trim(), values: attributeValues(values) }), success: () => '', failure: 'Failed to create attribute' }, { quiet: true })
    if (outcome.kind === 'failed') setFailure(outcome.message)
    else if (outcome.kind === 'done') {
      onCreated(outcome.result.id, outcome.result.items.map((item) => item.id))
      onClose()
    }
  }
  return (
    <FormDialog open onClose={onClose} title="Create Attribute" submitLabel="Create Attribute" busy={flight.busy} error={failure} submitDisabled={description.trim() === '' || attributeValues(values).length === 0} onSubmit={() => void submit()}>
      <TextField label="Attribute Name" placeholder="e.g. Size, Color, Material" value={description} autoFocus onChange={(event) => { setDescription(event.target.value) }} />
      <Field label="Values" help="One a line, or separated by commas.">
        {({ id, describedBy }) => <TextArea id={id} aria-describedby={describedBy} value={values} onChange={(event) => { setValues(event.target.value) }} />}
      </Field>
    </FormDialog>
  )
}
