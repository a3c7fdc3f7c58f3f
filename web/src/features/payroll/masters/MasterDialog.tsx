import { useState } from 'react'
import { TextField } from '../../../kit/Field.tsx'
import { FormDialog } from '../../../kit/FormDialog.tsx'
import { HeldFields } from '../../../shared/humanResources/HeldFields.tsx'
import { useHeldForm } from '../../../shared/humanResources/useHeldForm.ts'
import type { RecordSave } from '../../../shared/humanResources/heldReadBack.ts'
import { useRecordWrite } from '../../../shared/humanResources/useRecordWrite.ts'
import { CodeLimit, masterBody, MasterService, masterWrites, NameLimit, type MasterFields, type MasterKind, type MasterRecord } from './payrollMasters.ts'

// Adds or edits one payroll bank or pension manager: its code and name. A save
// sent without an answer stays held, shown as it was sent, until it is confirmed.
export function MasterDialog({ kind, editing, reload, onClose }: { kind: MasterKind; editing: MasterRecord | null; reload: () => Promise<unknown>; onClose: () => void }) {
  const id = editing?.id ?? null
  const saved = useRecordWrite<RecordSave<MasterFields>, unknown>({
    endpoint: masterWrites(kind).save,
    kind: `payroll-${kind.key}`,
    scope: id === null ? 'new' : String(id),
    send: ({ id: recordId, fields, ...key }, signal) => MasterService.save(kind, recordId, { ...fields, ...key }, signal),
    readBack: masterWrites(kind).saved,
    reload,
    success: kind.saved,
    failure: kind.saveFailed,
    refusal: 'fixed',
    onDone: onClose,
  })
  const { form, set } = useHeldForm<MasterFields, RecordSave<MasterFields>>(saved.write, () => ({ code: editing?.code ?? '', name: editing?.name ?? '' }), (held) => held.fields)
  const [problem, setProblem] = useState<string | null>(null)
  const save = (): void => {
    const checked = masterBody(form.code, form.name)
    setProblem('problem' in checked ? checked.problem : null)
    if ('body' in checked) void saved.submit({ id, fields: checked.body })
  }
  const verb = editing ? 'Edit' : 'Add'
  return (
    <FormDialog open onClose={() => { saved.close(onClose) }} title={`${verb} ${kind.noun}`} onSubmit={save} busy={saved.write.busy} error={problem}>
      <HeldFields write={saved.write} onRetry={saved.retry}>
          <TextField label="Code" value={form.code} maxLength={CodeLimit} onChange={(event) => { set({ code: event.target.value }) }} />
          <TextField label="Name" value={form.name} maxLength={NameLimit} onChange={(event) => { set({ name: event.target.value }) }} />
      </HeldFields>
    </FormDialog>
  )
}
