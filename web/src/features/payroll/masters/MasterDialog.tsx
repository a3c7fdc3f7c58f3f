import { useState } from 'react'
import { TextField } from '../../../kit/Field.tsx'
import { FormDialog } from '../../../kit/FormDialog.tsx'
import { useSingleFlight } from '../../../kit/singleFlight.ts'
import { reportWithFixedFailure } from '../fixedFailure.ts'
import { CodeLimit, masterBody, MasterService, NameLimit, type MasterKind, type MasterRecord } from './payrollMasters.ts'

// Adds or edits one payroll bank or pension manager: its code and name.
export function MasterDialog({ kind, editing, reload, onClose }: { kind: MasterKind; editing: MasterRecord | null; reload: () => Promise<unknown>; onClose: () => void }) {
  const flight = useSingleFlight()
  const [code, setCode] = useState(editing?.code ?? '')
  const [name, setName] = useState(editing?.name ?? '')
  const [problem, setProblem] = useState<string | null>(null)
  const save = async (): Promise<void> => {
    const checked = masterBody(code, name)
    if ('problem' in checked) {
      setProblem(checked.problem)
      return
    }
    setProblem(null)
    const outcome = await flight.start({ run: () => MasterService.save(kind, editing?.id ?? null, checked.body), reload, success: () => kind.saved, failure: kind.saveFailed }, { quiet: true })
    reportWithFixedFailure(outcome, kind.saveFailed)
    if (outcome.kind === 'done' || outcome.kind === 'done-stale') onClose()
  }
  const verb = editing ? 'Edit' : 'Add'
  return (
    <FormDialog open onClose={onClose} title={`${verb} ${kind.noun}`} onSubmit={() => void save()} busy={flight.busy} error={problem}>
      <TextField label="Code" value={code} maxLength={CodeLimit} onChange={(event) => { setCode(event.target.value) }} />
      <TextField label="Name" value={name} maxLength={NameLimit} onChange={(event) => { setName(event.target.value) }} />
    </FormDialog>
  )
}
