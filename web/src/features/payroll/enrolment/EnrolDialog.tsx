import { useState } from 'react'
import { useQuery } from '@tanstack/react-query'
import { Field, Select, TextField } from '../../../kit/Field.tsx'
import { FormDialog } from '../../../kit/FormDialog.tsx'
import { Checkbox } from '../../../kit/Checkbox.tsx'
import { HeldFields } from '../../../shared/humanResources/HeldFields.tsx'
import { useHeldForm } from '../../../shared/humanResources/useHeldForm.ts'
import { useRecordWrite } from '../../../shared/humanResources/useRecordWrite.ts'
import type { MasterRecord } from '../masters/payrollMasters.ts'
import { AccountLimit, enrolmentBody, enrolmentForm, type EnrolmentForm, type EnrolmentProblems } from './enrolmentForm.ts'
import { enrolmentReadBacks, EnrolmentService, EnrolmentWrites, type EnrolmentBody, type EnrolmentCandidate, type PayrollStaff } from './enrolmentService.ts'
import { PayComponentsField } from './PayComponentsField.tsx'
import { PayrollQueries } from '../payrollQueries.ts'

function Choice({ label, value, options, error, disabled, onChange }: { label: string; value: string; options: readonly { id: number; name: string }[]; error?: string; disabled?: boolean; onChange: (value: string) => void }) {
  return (
    <Field label={label} error={error}>
      {({ id }) => (
        <Select id={id} value={value} disabled={disabled} onChange={(event) => { onChange(event.target.value) }}>
          <option value="">Choose…</option>
          {options.map((option) => (
            <option key={option.id} value={option.id}>{option.name}</option>
          ))}
        </Select>
      )}
    </Field>
  )
}

const named = (rows: readonly MasterRecord[] | undefined) => (rows ?? []).map((row) => ({ id: row.id, name: row.name }))

// Enrols a staff member in payroll, or edits an enrolled member's bank,
// attendance group and pension; an enrolled member stays who they are.
export function EnrolDialog({ member, candidates, reload, onClose }: { member: PayrollStaff | null; candidates: readonly EnrolmentCandidate[]; reload: () => Promise<unknown>; onClose: () => void }) {
  const banks = useQuery(PayrollQueries.banks())
  const managers = useQuery(PayrollQueries.pensionManagers())
  const groups = useQuery(PayrollQueries.attendanceGroups())
  const premiums = useQuery(PayrollQueries.premiums())
  const enrolment = useRecordWrite<EnrolmentBody, unknown>({
    endpoint: EnrolmentWrites.save,
    kind: 'payroll-enrolment',
    scope: member === null ? 'new' : String(member.staffId),
    send: (body, signal) => EnrolmentService.save(body, signal),
    readBack: enrolmentReadBacks.save,
    reload,
    success: 'Payroll staff saved',
    failure: 'Unable to save payroll staff. Check the account and pay components.',
    refusal: 'fixed',
    onDone: onClose,
  })
  const { form, set: change } = useHeldForm<EnrolmentForm, EnrolmentBody>(enrolment.write, () => enrolmentForm(member), (held) => enrolmentForm(held))
  const [problems, setProblems] = useState<EnrolmentProblems>({})
  const set = <Key extends keyof EnrolmentForm>(field: Key, value: EnrolmentForm[Key]) => { change({ [field]: value }) }
  const staffChoices = member ? [{ id: member.staffId, name: member.staff }] : candidates.map((candidate) => ({ id: candidate.staffId, name: `${candidate.staff} · ${candidate.outlet}` }))
  // The save replaces the member's pay components: only from a catalogue that loaded.
  const unreadable = banks.isError || managers.isError || groups.isError || premiums.isError
  const save = async (): Promise<void> => {
    const checked = enrolmentBody(form)
    if ('problems' in checked) {
      setProblems(checked.problems)
      return
    }
    setProblems({})
    await enrolment.submit(checked.body)
  }
  return (
    <FormDialog
      open
      onClose={() => { enrolment.close(onClose) }}
      title={member ? 'Edit payroll staff' : 'Enrol staff'}
      onSubmit={() => void save()}
      busy={enrolment.write.busy}
      submitDisabled={unreadable || premiums.isPending}
      error={unreadable ? 'The banks, pension managers, attendance groups or pay components could not be loaded. Close this window and try again.' : null}
    >
      <HeldFields write={enrolment.write} onRetry={enrolment.retry}>
        <Choice label="Staff member" value={form.staffId} options={staffChoices} error={problems.staffId} disabled={member !== null} onChange={(value) => { set('staffId', value) }} />
        <Choice label="Payroll bank" value={form.bankId} options={named(banks.data)} error={problems.bankId} onChange={(value) => { set('bankId', value) }} />
        <TextField label="Account number" value={form.accountNo} maxLength={AccountLimit} error={problems.accountNo} onChange={(event) => { set('accountNo', event.target.value) }} />
        <Choice label="Attendance group" value={form.attendanceGroupId} options={(groups.data ?? []).map((group) => ({ id: group.groupId, name: group.name }))} error={problems.attendanceGroupId} onChange={(value) => { set('attendanceGroupId', value) }} />
        <Checkbox className="payroll-switch" label="Pension exempt" checked={form.pensionExempt} onChange={(event) => { set('pensionExempt', event.target.checked) }} />
        <Choice label="Pension manager" value={form.pensionManagerId} options={named(managers.data)} disabled={form.pensionExempt} onChange={(value) => { set('pensionManagerId', value) }} />
        <TextField label="Pension account" value={form.pensionAccountNo} maxLength={AccountLimit} disabled={form.pensionExempt} error={problems.pensionAccountNo} onChange={(event) => { set('pensionAccountNo', event.target.value) }} />
        <PayComponentsField premiums={premiums.data ?? []} drafts={form.premiums} error={problems.premiums} onChange={(drafts) => { set('premiums', drafts) }} />
      </HeldFields>
    </FormDialog>
  )
}
