import { useState } from 'react'
import { isoDate } from '../../../platform/export/csv.ts'
import { Field, Select, TextArea, TextField } from '../../../kit/Field.tsx'
import { FormDialog } from '../../../kit/FormDialog.tsx'
import { HeldFields } from '../../../shared/humanResources/HeldFields.tsx'
import { useHeldForm } from '../../../shared/humanResources/useHeldForm.ts'
import { PayrollStaffChoice } from '../PayrollStaffChoice.tsx'
import { adjustmentBody, adjustmentForm, ReasonLimit, type AdjustmentForm, type AdjustmentProblems } from './adjustmentRules.ts'
import { adjustmentReadBacks, AdjustmentService, type Adjustment } from './adjustmentService.ts'
import { useInputSave } from './useInputSave.ts'

// Adds or edits one pending payroll adjustment.
export function AdjustmentDialog({ editing, reload, onClose }: { editing: Adjustment | null; reload: () => Promise<unknown>; onClose: () => void }) {
  const [problems, setProblems] = useState<AdjustmentProblems>({})
  const id = editing?.adjustmentId ?? null
  const input = useInputSave({ kind: 'adjustment', id, save: AdjustmentService.save, readBack: adjustmentReadBacks.save, success: 'Adjustment saved', reload, onClose })
  const { form, set: change } = useHeldForm(input.write, () => adjustmentForm(editing, isoDate()), (held) => adjustmentForm(held.fields, isoDate()))
  const set = <Key extends keyof AdjustmentForm>(field: Key, value: AdjustmentForm[Key]) => { change({ [field]: value }) }
  const save = (): void => {
    const checked = adjustmentBody(form)
    setProblems('problems' in checked ? checked.problems : {})
    if ('body' in checked) void input.submit({ id, fields: checked.body })
  }
  return (
    <FormDialog open onClose={() => { input.close(onClose) }} title={editing ? 'Edit payroll adjustment' : 'Add payroll adjustment'} onSubmit={save} busy={input.write.busy}>
      <HeldFields write={input.write} onRetry={input.retry}>
        <PayrollStaffChoice value={form.staffId} error={problems.staffId} onChange={(staffId) => { set('staffId', staffId) }} />
        <Field label="Type">
          {({ id }) => (
            <Select id={id} value={form.type} onChange={(event) => { set('type', event.target.value === 'deduction' ? 'deduction' : 'earning') }}>
              <option value="earning">Earning</option>
              <option value="deduction">Deduction</option>
            </Select>
          )}
        </Field>
        <TextField label="Amount" type="number" min="0.01" step="0.01" inputMode="decimal" value={form.amount} error={problems.amount} onChange={(event) => { set('amount', event.target.value) }} />
        <Field label="Reason" error={problems.remarks}>
          {({ id }) => <TextArea id={id} rows={3} maxLength={ReasonLimit} value={form.remarks} onChange={(event) => { set('remarks', event.target.value) }} />}
        </Field>
        <TextField label="Effective date" type="date" value={form.date} error={problems.date} onChange={(event) => { set('date', event.target.value) }} />
      </HeldFields>
    </FormDialog>
  )
}
