import { useState } from 'react'
import { FormDialog } from '../../kit/FormDialog.tsx'
import { TextField } from '../../kit/Field.tsx'
import { useSingleFlight } from '../../kit/singleFlight.ts'
import { ChoiceField } from './ChoiceField.tsx'
import { useCreateClassification } from './choiceQueries.ts'
import { useClassification } from './productQueries.ts'

export type InlineKind = 'category' | 'manufacturer'

// "Add Category" or "Add Manufacturer" from a form's choice: the new entry's id
// is handed back once its list has been refetched, so it can be selected.
export function InlineCreateDialog({ kind, onClose, onCreated }: { kind: InlineKind; onClose: () => void; onCreated: (id: number) => void }) {
  const [name, setName] = useState('')
  const [departmentId, setDepartmentId] = useState('')
  const [failure, setFailure] = useState<string | null>(null)
  const departments = useClassification('departments')
  const creates = useCreateClassification()
  const flight = useSingleFlight()
  const category = kind === 'category'
  const ready = name.trim() !== '' && (!category || departmentId !== '')
  const submit = async () => {
    setFailure(null)
    const outcome = await flight.start(
      {
        run: () => (category ? creates.category.mutateAsync({ description: name.trim(), departmentId: Number(departmentId) }) : creates.manufacturer.mutateAsync(name.trim())),
        success: () => '',
        failure: category ? 'Failed to create category' : 'Failed to create manufacturer',
      },
      { quiet: true },
    )
    if (outcome.kind === 'failed') setFailure(outcome.message)
    else if (outcome.kind === 'done') {
      if (outcome.result !== null) onCreated(outcome.result)
      onClose()
    }
  }
  return (
    <FormDialog open onClose={onClose} title={category ? 'Add Category' : 'Add Manufacturer'} submitLabel={category ? 'Add Category' : 'Add Manufacturer'} busy={flight.busy} error={failure} submitDisabled={!ready} onSubmit={() => void submit()}>
      <TextField label={category ? 'Category Name' : 'Manufacturer Name'} value={name} autoFocus onChange={(event) => { setName(event.target.value) }} />
      {category && <ChoiceField label="Department" empty="Choose a department" value={departmentId} options={departments.data ?? []} onChange={setDepartmentId} />}
    </FormDialog>
  )
}
