import { useState } from 'react'
import { TextField } from '../../../kit/Field.tsx'
import { FormDialog } from '../../../kit/FormDialog.tsx'
import { isoDate } from '../../../platform/export/csv.ts'
import { useSingleFlight } from '../../../kit/singleFlight.ts'
import { reportWithFixedFailure } from '../fixedFailure.ts'
import { PayrollStaffChoice } from '../PayrollStaffChoice.tsx'
import { loanRequest, type LoanForm, type LoanProblems } from './loanRules.ts'
import { LoanService } from './loanService.ts'

// A loan request for one enrolled payroll staff member; it starts Pending.
export function NewLoanDialog({ reload, onClose }: { reload: () => Promise<unknown>; onClose: () => void }) {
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
    <FormDialog open onClose={onClose} title="New loan" onSubmit={() => void save()} busy={flight.busy} submitLabel="Create request">
      <PayrollStaffChoice value={form.staffId} error={problems.staffId} onChange={(staffId) => { setForm({ ...form, staffId }) }} />
      <TextField label="Loan amount" type="number" min="0.01" step="0.01" inputMode="decimal" value={form.amount} error={problems.amount} onChange={set('amount')} />
      <TextField label="Payroll installment" type="number" min="0.01" step="0.01" inputMode="decimal" value={form.installment} error={problems.installment} onChange={set('installment')} />
      <TextField label="Value date" type="date" value={form.valueDate} error={problems.valueDate} onChange={set('valueDate')} />
      <TextField label="First repayment date" type="date" value={form.startDate} error={problems.startDate} onChange={set('startDate')} />
    </FormDialog>
  )
}
