import { useState } from 'react'
import { TextField } from '../../kit/Field.tsx'
import { FormDialog } from '../../kit/FormDialog.tsx'
import { showToast } from '../../kit/toastStore.ts'
import { ChoiceField, NotesField, StaffChoice } from './ConductFields.tsx'
import { localDate } from './conductModel.ts'
import { useConductStaleness, useLogCategories } from './conductQueries.ts'
import { ConductService } from './conductService.ts'
import { useSubmission } from './useSubmission.ts'

export function NewLogDialog({ onClose }: { onClose: () => void }) {
  const stale = useConductStaleness()
  const categories = useLogCategories()
  const submission = useSubmission('An error occurred')
  const [staffId, setStaffId] = useState('')
  const [categoryId, setCategoryId] = useState('')
  const [description, setDescription] = useState('')
  const [date, setDate] = useState(() => localDate(new Date()))
  const [checked, setChecked] = useState(false)
  const missing = (value: string): string | undefined => (checked && value.trim() === '' ? 'Required' : undefined)
  const save = async (): Promise<void> => {
    setChecked(true)
    if ([staffId, categoryId, description, date].some((value) => value.trim() === '')) return
    const done = await submission.submit(() => ConductService.createStaffLog({ staffId: Number(staffId), categoryId: Number(categoryId), description: description.trim(), date }))
    if (!done) return
    showToast('Staff log added', 'success')
    void stale.logs()
    onClose()
  }
  const options = (categories.data ?? []).map((category) => ({ id: category.id, name: category.description }))
  return (
    <FormDialog open onClose={onClose} title="Add Staff Log" onSubmit={() => void save()} busy={submission.busy} error={submission.error}>
      <StaffChoice label="Staff *" value={staffId} onChange={setStaffId} error={missing(staffId)} />
      <ChoiceField label="Category *" value={categoryId} options={options} onChange={setCategoryId} error={missing(categoryId)} />
      <TextField label="Date *" type="date" value={date} error={missing(date)} onChange={(event) => { setDate(event.target.value) }} />
      <NotesField label="Description *" value={description} onChange={setDescription} error={missing(description)} />
    </FormDialog>
  )
}

export function NewCategoryDialog({ onClose }: { onClose: () => void }) {
  const stale = useConductStaleness()
  const submission = useSubmission('An error occurred')
  const [description, setDescription] = useState('')
  const [checked, setChecked] = useState(false)
  const save = async (): Promise<void> => {
    setChecked(true)
    if (description.trim() === '') return
    const done = await submission.submit(() => ConductService.saveLogCategory({ description: description.trim() }))
    if (!done) return
    showToast('Log category added', 'success')
    void stale.categories()
    onClose()
  }
  return (
    <FormDialog open onClose={onClose} title="New Log Category" width="sm" onSubmit={() => void save()} busy={submission.busy} error={submission.error}>
      <TextField label="Name *" value={description} error={checked && description.trim() === '' ? 'Required' : undefined} onChange={(event) => { setDescription(event.target.value) }} />
    </FormDialog>
  )
}
