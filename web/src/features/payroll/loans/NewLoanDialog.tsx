import { useState } from 'react'
import { TextField } from '../../../kit/Field.tsx'
import { FormDialog } from '../../../kit/FormDialog.tsx'
import { isoDate } from '../../../platform/export/csv.ts'
import { recordsReadBack } from '../../../shared/attemptKeys/index.ts'
import { HeldFields } from '../../../shared/humanResources/HeldFields.tsx'
import { useHeldForm } from '../../../shared/humanResources/useHeldForm.ts'
import { useRecordWrite } from '../../../shared/humanResources/useRecordWrite.ts'
import { PayrollStaffChoice } from '../PayrollStaffChoice.tsx'
import { loanRequest, type LoanForm, type LoanProblems, type LoanRequest } from './loanRules.ts'
import { LoanService, LoanWrites } from './loanService.ts'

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
// confirmed or started again. Payroll's refusals are told in its own fixed
// words, whatever the service said.
export function NewLoanDialog({ reload, onClose }: { reload: () => Promise<unknown>; onClose: () => void }) {
  const request = useRecordWrite<LoanRequest, unknown>({
    endpoint: LoanWrites.create,
    kind: 'staff-loan-request',
    scope: 'new',
    send: (body) => LoanService.create(body),
    readBack: requestReadBack,
    reload,
    success: 'Staff loan request created',
    failure: 'Unable to create staff loan',
    refusal: 'fixed',
    onDone: onClose,
  })
  const today = isoDate()
  const { form, set: change } = useHeldForm<LoanForm, LoanRequest>(request.write, { staffId: '', amount: '', installment: '', valueDate: today, startDate: today }, formOf)
  const [problems, setProblems] = useState<LoanProblems>({})
  const set = (field: keyof LoanForm) => (event: { target: { value: string } }) => { change({ [field]: event.target.value }) }
  const save = async (): Promise<void> => {
    const checked = loanRequest(form)
    if ('problems' in checked) {
      setProblems(checked.problems)
      return
    }
    setProblems({})
    await request.submit(checked.request)
  }
  return (
    <FormDialog open onClose={() => { request.close(onClose) }} title="New loan" onSubmit={() => void save()} busy={request.write.busy} submitLabel="Create request">
      <HeldFields write={request.write} onRetry={request.retry}>
        <PayrollStaffChoice value={form.staffId} error={problems.staffId} onChange={(staffId) => { change({ staffId }) }} />
        <TextField label="Loan amount" type="number" min="0.01" step="0.01" inputMode="decimal" value={form.amount} error={problems.amount} onChange={set('amount')} />
        <TextField label="Payroll installment" type="number" min="0.01" step="0.01" inputMode="decimal" value={form.installment} error={problems.installment} onChange={set('installment')} />
        <TextField label="Value date" type="date" value={form.valueDate} error={problems.valueDate} onChange={set('valueDate')} />
        <TextField label="First repayment date" type="date" value={form.startDate} error={problems.startDate} onChange={set('startDate')} />
      </HeldFields>
    </FormDialog>
  )
}
