import { useState } from 'react'
import { TextField } from '../../../kit/Field.tsx'
import { FormDialog } from '../../../kit/FormDialog.tsx'
import { RefreshWarning } from '../../../kit/singleFlight.ts'
import { showToast } from '../../../kit/toastStore.ts'
import { isoDate } from '../../../platform/export/csv.ts'
import { recordsReadBack, UnconfirmedNotice, useWrite, type WriteResult } from '../../../shared/attemptKeys/index.ts'
import { PayrollStaffChoice } from '../PayrollStaffChoice.tsx'
import { loanRequest, type LoanForm, type LoanProblems, type LoanRequest } from './loanRules.ts'
import { LoanService, LoanWrites } from './loanService.ts'

const Created = 'Staff loan request created'
const Failed = 'Unable to create staff loan'

// The service knows a request by no key: the loans show whether one of that
// staff member and figures landed since it was first sent.
const requestReadBack = recordsReadBack(
  async (request: LoanRequest) =>
    (await LoanService.loans())
      .filter((loan) => loan.staffId === request.staffId && loan.amount === request.amount && loan.installment === request.installment)
      .map((loan) => loan.loanId),
  (): unknown => null,
  'the staff loans',
)

const formOf = (request: LoanRequest): LoanForm => ({ ...request, staffId: String(request.staffId), amount: String(request.amount), installment: String(request.installment) })

// A loan request for one enrolled payroll staff member; it starts Pending. One
// sent without an answer stays held, shown as it was sent, until it is
// confirmed or started again.
export function NewLoanDialog({ reload, onClose }: { reload: () => Promise<unknown>; onClose: () => void }) {
  const write = useWrite<LoanRequest, unknown>({ endpoint: LoanWrites.create, kind: 'staff-loan-request', scope: 'new', send: (request) => LoanService.create(request), readBack: requestReadBack, reload })
  const today = isoDate()
  const [typed, setForm] = useState<LoanForm>({ staffId: '', amount: '', installment: '', valueDate: today, startDate: today })
  const form = write.body === null ? typed : formOf(write.body)
  const [problems, setProblems] = useState<LoanProblems>({})
  const set = (field: keyof LoanForm) => (event: { target: { value: string } }) => { setForm({ ...form, [field]: event.target.value }) }
  // Payroll's refusals are told in its own fixed words, whatever the service said.
  const settle = (result: WriteResult<unknown>): void => {
    if (result.kind === 'refused') showToast(Failed, 'error')
    if (result.kind !== 'confirmed') return
    showToast(result.reloaded ? Created : `${Created} ${RefreshWarning}`, result.reloaded ? 'success' : 'warning')
    onClose()
  }
  const save = async (): Promise<void> => {
    const checked = loanRequest(form)
    if ('problems' in checked) {
      setProblems(checked.problems)
      return
    }
    setProblems({})
    settle(await write.submit(checked.request))
  }
  const close = (): void => {
    write.cancel()
    onClose()
  }
  return (
    <FormDialog open onClose={close} title="New loan" onSubmit={() => void save()} busy={write.busy} submitLabel="Create request">
      <UnconfirmedNotice write={write} onRetry={() => void write.retry().then(settle)} />
      <PayrollStaffChoice value={form.staffId} error={problems.staffId} onChange={(staffId) => { setForm({ ...form, staffId }) }} />
      <TextField label="Loan amount" type="number" min="0.01" step="0.01" inputMode="decimal" value={form.amount} error={problems.amount} onChange={set('amount')} />
      <TextField label="Payroll installment" type="number" min="0.01" step="0.01" inputMode="decimal" value={form.installment} error={problems.installment} onChange={set('installment')} />
      <TextField label="Value date" type="date" value={form.valueDate} error={problems.valueDate} onChange={set('valueDate')} />
      <TextField label="First repayment date" type="date" value={form.startDate} error={problems.startDate} onChange={set('startDate')} />
    </FormDialog>
  )
}
