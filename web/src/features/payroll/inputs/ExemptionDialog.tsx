import { useState } from 'react'
import { isoDate } from '../../../platform/export/csv.ts'
import { Field, Select, TextField } from '../../../kit/Field.tsx'
import { FormDialog } from '../../../kit/FormDialog.tsx'
import { HeldFields } from '../../../shared/humanResources/HeldFields.tsx'
import { useHeldForm } from '../../../shared/humanResources/useHeldForm.ts'
import { PayrollStaffChoice } from '../PayrollStaffChoice.tsx'
import { exemptionBody, exemptionForm, ExemptionReasonLimit, ExemptionTypes, type ExemptionForm, type ExemptionProblems } from './exemptionRules.ts'
import { exemptionReadBacks, ExemptionService, type Exemption } from './exemptionService.ts'
import { useInputSave } from './useInputSave.ts'

// Adds or edits one pending attendance exemption.
export function ExemptionDialog({ editing, reload, onClose }: { editing: Exemption | null; reload: () => Promise<unknown>; onClose: () => void }) {
  const [problems, setProblems] = useState<ExemptionProblems>({})
  const id = editing?.id ?? null
  const input = useInputSave({ kind: 'exemption', id, save: ExemptionService.save, readBack: exemptionReadBacks.save, success: 'Exemption saved', reload, onClose })
  const { form, set: change } = useHeldForm(input.write, () => exemptionForm(editing, isoDate()), (held) => exemptionForm(held.fields, isoDate()))
  const set = <Key extends keyof ExemptionForm>(field: Key, value: ExemptionForm[Key]) => { change({ [field]: value }) }
  const save = (): void => {
    const checked = exemptionBody(form)
    setProblems('problems' in checked ? checked.problems : {})
    if ('body' in checked) void input.submit({ id, fields: checked.body })
  }
  return (
    <FormDialog open onClose={() => { input.close(onClose) }} title={editing ? 'Edit attendance exemption' : 'Add attendance exemption'} onSubmit={save} busy={input.write.busy}>
      <HeldFields write={input.write} onRetry={input.retry}>
        <PayrollStaffChoice value={form.staffId} error={problems.staffId} onChange={(staffId) => { set('staffId', staffId) }} />
        <Field label="Exemption">
          {({ id }) => (
            <Select id={id} value={form.type} onChange={(event) => { set('type', event.target.value === '1' ? '1' : '0') }}>
              {ExemptionTypes.map((type) => (
                <option key={type.type} value={type.type}>{type.label}</option>
              ))}
            </Select>
          )}
        </Field>
        <TextField label="Reason" maxLength={ExemptionReasonLimit} value={form.description} error={problems.description} onChange={(event) => { set('description', event.target.value) }} />
        <TextField label="Effective date" type="date" value={form.date} error={problems.date} onChange={(event) => { set('date', event.target.value) }} />
      </HeldFields>
    </FormDialog>
  )
}
