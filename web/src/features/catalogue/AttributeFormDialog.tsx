import { useState } from 'react'
import { TextField } from '../../kit/Field.tsx'
import { FormDialog } from '../../kit/FormDialog.tsx'
import { useSingleFlight } from '../../kit/singleFlight.ts'
import { showToast } from '../../kit/toastStore.ts'
import type { CustomTag } from './tagRecords.ts'
import { useTagWrites } from './tagQueries.ts'
import { isolatedText } from '../../kit/isolatedText.ts'
import { Checkbox } from '../../kit/Checkbox.tsx'

// "New Attribute" or, given a tag, "Edit Attribute".
export function AttributeFormDialog({ tag, onClose }: { tag: CustomTag | null; onClose: () => void }) {
  const [description, setDescription] = useState(tag?.description ?? '')
  const [multi, setMulti] = useState(tag?.multi ?? false)
  const [missing, setMissing] = useState(false)
  const [failure, setFailure] = useState<string | null>(null)
  const writes = useTagWrites()
  const flight = useSingleFlight()
  const submit = async () => {
    const name = description.trim()
    setMissing(name === '')
    if (name === '') return
    setFailure(null)
    const outcome = await flight.start({ run: () => writes.saveTag.mutateAsync({ id: tag?.id ?? null, description: name, multi }), success: () => `Attribute "${isolatedText(name)}" saved.`, failure: 'Failed to save attribute' }, { quiet: true })
    if (outcome.kind === 'failed') setFailure(outcome.message)
    else if (outcome.kind !== 'ignored') {
      onClose()
      showToast(outcome.message, 'success')
    }
  }
  return (
    <FormDialog open onClose={onClose} title={tag ? 'Edit Attribute' : 'New Attribute'} submitLabel={tag ? 'Save Changes' : 'Create Attribute'} busy={flight.busy} error={failure} onSubmit={() => void submit()}>
      <TextField
        label="Description"
        placeholder="e.g. Size, Color, Material"
        value={description}
        autoFocus
        error={missing && description.trim() === '' ? 'Description is required' : undefined}
        onChange={(event) => { setDescription(event.target.value) }}
      />
      <Checkbox checked={multi} onChange={(event) => { setMulti(event.target.checked) }} label="Allow multiple selections" />
    </FormDialog>
  )
}
