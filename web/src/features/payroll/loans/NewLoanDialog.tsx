import { useState } from 'react'
import { useQuery } from '@tanstack/react-query'
import { Field, Select, TextField } from '../../../kit/Field.tsx'
import { FormDialog } from '../../../kit/FormDialog.tsx'
import { isoDate } from '../../../platform/export/csv.ts'
import { useSingleFlight } from '../../../kit/singleFlight.ts'
import { reportWithFixedFailure } from '../fixedFailure.ts'
import { payrollStaffKeys } from '../queryKeys.ts'
import { loanRequest, type LoanForm, type LoanProblems } from './loanRules.ts'
import { LoanService } from './loanService.ts'

// A loan request for one enrolled payroll staff member; it starts Pending.
export function NewLoanDialog({ reload, onClose }: { reload: () => Promise<unknown>; onClose: () => void }) {
  const staff = useQuery({ queryKey: payrollStaffKeys.lists(), queryFn: LoanService.payrollStaff })
  const flight = useSingleFlight()
  const today = isoDate()
  const [form, setForm] = useState<LoanForm>({ staffId: '', amount: '', installment: '', valueDate: today, startDate: today })
  const [problems, setProblems] = useState<LoanProblems>({})
  const set = (field: keyof LoanForm) => (event: { target: { value: string } }) => { setForm({ ...form, [field]: event.target.value }) }
  const save = async (): Promise<void> => {
    const checked = loanRequest(form)
    if ('problems' in checked) {
      setProblems(checked.problems)
      return
    }
    setProblems({})
    const outcome = await flight.start({ run: () => LoanService.create(checked.request), reload, success: () => 'Staff loan request created', failure: 'Unable to create staff loan' }, { quiet: true })
    reportWithFixedFailure(outcome, 'Unable to create staff loan')
    if (outcome.kind === 'done' || outcome.kind === 'done-stale') onClose()
  }
  return (
    <FormDialog open onClose={onClose} title="New loan" onSubmit={() => void save()} busy={flight.busy} submitLabel="Create request" error={staff.isError ? 'Payroll staff could not be loaded. Close this window and try again.' : null}>
      <Field label="Staff member" error={problems.staffId}>
        {({ id }) => (
          <Select id={id} value={form.staffId} onChange={set('staffId')}>
            <option value="">{staff.isPending ? 'Loading…' : 'Choose a staff member'}</option>
            {(staff.data ?? []).map((member) => (
              <option key={member.staffId} value={member.staffId}>{member.staff}</option>
            ))}
          </Select>
        )}
      </Field>
      <TextField label="Loan amount" type="number" min="0.01" step="0.01" inputMode="decimal" value={form.amount} error={problems.amount} onChange={set('amount')} />
      <TextField label="Payroll installment" type="number" min="0.01" step="0.01" inputMode="decimal" value={form.installment} error={problems.installment} onChange={set('installment')} />
      <TextField label="Value date" type="date" value={form.valueDate} error={problems.valueDate} onChange={set('valueDate')} />
      <TextField label="First repayment date" type="date" value={form.startDate} error={problems.startDate} onChange={set('startDate')} />
    </FormDialog>
  )
}
