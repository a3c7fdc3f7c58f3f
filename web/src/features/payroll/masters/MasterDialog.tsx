import { useState } from 'react'
import { TextField } from '../../../kit/Field.tsx'
import { FormDialog } from '../../../kit/FormDialog.tsx'
import { UnconfirmedNotice } from '../../../shared/attemptKeys/index.ts'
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
  const held = saved.write.body?.fields
  const [code, setCode] = useState(held?.code ?? editing?.code ?? '')
  const [name, setName] = useState(held?.name ?? editing?.name ?? '')
  const [problem, setProblem] = useState<string | null>(null)
  const locked = saved.write.locked
  const save = (): void => {
    const checked = masterBody(code, name)
    setProblem('problem' in checked ? checked.problem : null)
    if ('body' in checked) void saved.submit({ id, fields: checked.body })
  }
  const verb = editing ? 'Edit' : 'Add'
  return (
    <FormDialog open onClose={() => { saved.close(onClose) }} title={`${verb} ${kind.noun}`} onSubmit={save} busy={saved.write.busy} error={problem}>
      <UnconfirmedNotice write={saved.write} onRetry={saved.retry} />
      <TextField label="Code" value={code} maxLength={CodeLimit} disabled={locked} onChange={(event) => { setCode(event.target.value) }} />
      <TextField label="Name" value={name} maxLength={NameLimit} disabled={locked} onChange={(event) => { setName(event.target.value) }} />
    </FormDialog>
  )
}
