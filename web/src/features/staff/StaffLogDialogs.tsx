import { useState } from 'react'
import { Alert } from '../../kit/Alert.tsx'
import { Button } from '../../kit/Button.tsx'
import { Modal } from '../../kit/Modal.tsx'
import { describeError } from '../../platform/api/describeError.ts'
import { TextField } from '../../kit/Field.tsx'
import { FormDialog } from '../../kit/FormDialog.tsx'
import { HeldFields } from '../../shared/humanResources/HeldFields.tsx'
import { textsOf, useHeldForm } from '../../shared/humanResources/useHeldForm.ts'
import type { RecordSave } from '../../shared/humanResources/heldReadBack.ts'
import { useRecordWrite } from '../../shared/humanResources/useRecordWrite.ts'
import { ChoiceField, NotesField, StaffChoice } from './ConductFields.tsx'
import { localDate } from './conductModel.ts'
import { useConductStaleness, useLogCategories } from './conductQueries.ts'
import { logCategoryReadBack, staffLogReadBack } from './conductReadBacks.ts'
import { ConductService, ConductWrites, type LogCategory, type NewStaffLog } from './conductService.ts'
import { isolatedText } from '../../kit/isolatedText.ts'

export function NewLogDialog({ onClose }: { onClose: () => void }) {
  const stale = useConductStaleness()
  const categories = useLogCategories()
  const log = useRecordWrite<NewStaffLog, unknown>({
    endpoint: ConductWrites.createStaffLog,
    kind: 'staff-log',
    scope: 'new',
    send: (body, signal) => ConductService.createStaffLog(body, signal),
    readBack: staffLogReadBack,
    reload: stale.logs,
    success: 'Staff log added',
    failure: 'An error occurred',
    onDone: onClose,
  })
  const { form, set } = useHeldForm(log.write, () => ({ staffId: '', categoryId: '', description: '', date: localDate(new Date()) }), textsOf)
  const { staffId, categoryId, description, date } = form
  const [checked, setChecked] = useState(false)
  const missing = (value: string): string | undefined => (checked && value.trim() === '' ? 'Required' : undefined)
  const save = async (): Promise<void> => {
    setChecked(true)
    if ([staffId, categoryId, description, date].some((value) => value.trim() === '')) return
    await log.submit({ staffId: Number(staffId), categoryId: Number(categoryId), description: description.trim(), date })
  }
  const options = (categories.data ?? []).map((category) => ({ id: category.id, name: category.description }))
  return (
    <FormDialog open onClose={() => { log.close(onClose) }} title="Add Staff Log" onSubmit={() => void save()} busy={log.write.busy} submitDisabled={log.write.locked} error={log.error}>
      <HeldFields write={log.write} onRetry={log.retry}>
        <StaffChoice label="Staff *" value={staffId} onChange={(next) => { set({ staffId: next }) }} error={missing(staffId)} />
        <ChoiceField label="Category *" value={categoryId} options={options} onChange={(next) => { set({ categoryId: next }) }} error={missing(categoryId)} />
        <TextField label="Date *" type="date" value={date} error={missing(date)} onChange={(event) => { set({ date: event.target.value }) }} />
        <NotesField label="Description *" value={description} onChange={(next) => { set({ description: next }) }} error={missing(description)} />
      </HeldFields>
    </FormDialog>
  )
}

// A log category, new or renamed; `category` is the one being renamed.
export function CategoryDialog({ category, onClose }: { category: LogCategory | null; onClose: () => void }) {
  const stale = useConductStaleness()
  const saved = useRecordWrite<RecordSave<{ description: string }>, unknown>({
    endpoint: ConductWrites.saveLogCategory,
    kind: 'staff-log-category',
    scope: category === null ? 'new' : String(category.id),
    send: ({ id, fields, ...key }, signal) => ConductService.saveLogCategory(id, { ...fields, ...key }, signal),
    readBack: logCategoryReadBack,
    // A renamed category shows under its new name in the logs too.
    reload: () => Promise.all([stale.categories(), category ? stale.logs() : null]),
    success: category ? 'Log category updated' : 'Log category added',
    failure: 'An error occurred',
    onDone: onClose,
  })
  const { form: { description }, set } = useHeldForm(saved.write, () => ({ description: category?.description ?? '' }), (held) => held.fields)
  const [checked, setChecked] = useState(false)
  const save = async (): Promise<void> => {
    setChecked(true)
    if (description.trim() === '') return
    await saved.submit({ id: category?.id ?? null, fields: { description: description.trim() } })
  }
  return (
    <FormDialog open onClose={() => { saved.close(onClose) }} title={category ? 'Edit Log Category' : 'New Log Category'} width="sm" onSubmit={() => void save()} busy={saved.write.busy} submitDisabled={saved.write.locked} error={saved.error}>
      <HeldFields write={saved.write} onRetry={saved.retry}>
        <TextField label="Name *" value={description} error={checked && description.trim() === '' ? 'Required' : undefined} onChange={(event) => { set({ description: event.target.value }) }} />
      </HeldFields>
    </FormDialog>
  )
}

// The log categories, each offered for renaming, and a new one.
export function CategoriesDialog({ onEdit, onClose }: { onEdit: (category: LogCategory | null) => void; onClose: () => void }) {
  const categories = useLogCategories()
  return (
    <Modal
      open
      onClose={onClose}
      title="Log Categories"
      width="sm"
      footer={
        <>
          <Button onClick={onClose}>Close</Button>
          <Button variant="primary" onClick={() => { onEdit(null) }}>New Category</Button>
        </>
      }
    >
      {categories.isError ? (
        <Alert action={<Button size="sm" onClick={() => void categories.refetch()}>Try again</Button>}>{describeError(categories.error, 'An error occurred')}</Alert>
      ) : categories.isPending ? (
        <p className="staff-muted">Loading…</p>
      ) : categories.data.length === 0 ? (
        <p className="staff-muted">No log categories yet.</p>
      ) : (
        <ul className="staff-category-list" aria-label="Log categories">
          {categories.data.map((category) => (
            <li key={category.id}>
              <bdi>{category.description}</bdi>
              <Button size="sm" variant="ghost" aria-label={`Edit ${isolatedText(category.description)}`} onClick={() => { onEdit(category) }}>
                Edit
              </Button>
            </li>
          ))}
        </ul>
      )}
    </Modal>
  )
}
