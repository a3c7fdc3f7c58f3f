import { useState } from 'react'
import { useQuery } from '@tanstack/react-query'
import { FormDialog } from '../../../kit/FormDialog.tsx'
import { TextField } from '../../../kit/Field.tsx'
import { useInventoryLookups } from '../../../shared/inventoryOperations/inventoryLookupQueries.ts'
import { OperationPicker } from '../../../shared/inventoryOperations/OperationPicker.tsx'
import { recordBody, type RecordBody, type RecordDraft } from './setupRecords.ts'
import { StockQueries } from '../stockQueries.ts'

const StoreKinds = ['stores'] as const

// Adds or edits a location, a location group or an adjustment type. A
// location's group is chosen among the groups of its store.
export function SetupRecordDialog({ noun, draft, onChange, needsStore, hasGroup, busy, failure, onSave, onClose }: {
  noun: string
  draft: RecordDraft
  onChange: (draft: RecordDraft) => void
  needsStore: boolean
  hasGroup: boolean
  busy: boolean
  failure: string | null
  onSave: (body: RecordBody) => void
  onClose: () => void
}) {
  const { stores } = useInventoryLookups(StoreKinds)
  const groups = useQuery(StockQueries.locationGroups(draft.storeId, hasGroup && draft.storeId !== ''))
  const [problem, setProblem] = useState<string | null>(null)
  const submit = () => {
    const body = recordBody(draft, needsStore)
    if ('problem' in body) setProblem(body.problem)
    else {
      setProblem(null)
      onSave(body)
    }
  }
  return (
    <FormDialog open title={`${draft.id === null ? 'Add' : 'Edit'} ${noun.toLowerCase()}`} onClose={onClose} onSubmit={submit} busy={busy} error={problem ?? failure}>
      <TextField label="Description" value={draft.description} maxLength={200} disabled={busy} onChange={(event) => { onChange({ ...draft, description: event.target.value }) }} />
      {needsStore && (
        <OperationPicker field="Store" rows={stores} value={draft.storeId} disabled={busy} onChange={(storeId) => { onChange({ ...draft, storeId, locationGroupId: '' }) }} />
      )}
      {hasGroup && (
        <OperationPicker field="Location group" required={false} rows={groups.data ?? []} value={draft.locationGroupId} disabled={busy || draft.storeId === ''} onChange={(locationGroupId) => { onChange({ ...draft, locationGroupId }) }} />
      )}
    </FormDialog>
  )
}
