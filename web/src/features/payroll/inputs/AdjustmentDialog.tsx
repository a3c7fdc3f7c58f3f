import { useState } from 'react'
import { isoDate } from '../../../platform/export/csv.ts'
import { Field, Select, TextArea, TextField } from '../../../kit/Field.tsx'
import { FormDialog } from '../../../kit/FormDialog.tsx'
import { useSingleFlight } from '../../../kit/singleFlight.ts'
import { reportWithFixedFailure } from '../fixedFailure.ts'
import { PayrollStaffChoice } from '../PayrollStaffChoice.tsx'
import { adjustmentBody, adjustmentForm, ReasonLimit, type AdjustmentForm, type AdjustmentProblems } from './adjustmentRules.ts'
import { AdjustmentService, type Adjustment } from './adjustmentService.ts'

// Adds or edits one pending payroll adjustment.
export function AdjustmentDialog({ editing, reload, onClose }: { editing: Adjustment | null; reload: () => Promise<unknown>; onClose: () => void }) {
  const flight = useSingleFlight()
  const [form, setForm] = useState<AdjustmentForm>(() => adjustmentForm(editing, isoDate()))
  const [problems, setProblems] = useState<AdjustmentProblems>({})
  const set = <Key extends keyof AdjustmentForm>(field: Key, value: AdjustmentForm[Key]) => { setForm({ ...form, [field]: value }) }
  const save = async (): Promise<void> => {
    const checked = adjustmentBody(form)
    if ('problems' in checked) {
      setProblems(checked.problems)
      return
    }
    setProblems({})
    const outcome = await flight.start({ run: () => AdjustmentService.save(editing?.adjustmentId ?? null, checked.body), reload, success: () => 'Adjustment saved', failure: 'Unable to save this payroll input' }, { quiet: true })
    reportWithFixedFailure(outcome, 'Unable to save this payroll input')
    if (outcome.kind === 'done' || outcome.kind === 'done-stale') onClose()
  }
  return (
    <FormDialog open onClose={onClose} title={editing ? 'Edit payroll adjustment' : 'Add payroll adjustment'} onSubmit={() => void save()} busy={flight.busy}>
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
    </FormDialog>
  )
}
