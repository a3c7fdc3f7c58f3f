import { useState } from 'react'
import { useQueryClient } from '@tanstack/react-query'
import { describeError } from '../../../platform/api/describeError.ts'
import { isoDate } from '../../../platform/export/csv.ts'
import { Alert } from '../../../kit/Alert.tsx'
import { Checkbox } from '../../../kit/Checkbox.tsx'
import { Field, Select, TextField } from '../../../kit/Field.tsx'
import { FormDialog } from '../../../kit/FormDialog.tsx'
import { showToast } from '../../../kit/toastStore.ts'
import { useWrite, type WriteResult } from '../../../shared/attemptKeys/index.ts'
import { HeldFields } from '../../../shared/humanResources/HeldFields.tsx'
import { useHeldForm } from '../../../shared/humanResources/useHeldForm.ts'
import type { FreeDaySummary } from '../attendanceReaders.ts'
import { useAttendanceStaff } from '../attendanceQueries.ts'
import { AttendanceService, AttendanceWrites, type GrantBody } from '../attendanceService.ts'
import { AllActiveStaff, chosenStaffIds, formOfBody, grantBody, grantedText, grantForm, type GrantForm } from '../freeDayRules.ts'
import { freeDayKeys } from '../queryKeys.ts'
import { grantReadBack } from './grantReadBack.ts'

// Grants move free-day credits, so each goes out under a key; the service knows
// it by none, so after no answer the balances are read back: a grant they show
// is taken as made, else they are shown before a retry is offered.
export function GrantFreeDaysDialog({ onClose }: { onClose: () => void }) {
  const client = useQueryClient()
  const staff = useAttendanceStaff()
  const [error, setError] = useState<string | null>(null)
  const [balances, setBalances] = useState<FreeDaySummary[] | null>(null)
  const write = useWrite<GrantBody, { created: number }>({
    endpoint: AttendanceWrites.grantFreeDays,
    kind: 'free-day-grant',
    scope: 'grant',
    send: (body, signal) => AttendanceService.grantFreeDays(body, signal),
    readBack: grantReadBack,
    reload: async () => {
      setBalances(null)
      await client.invalidateQueries({ queryKey: freeDayKeys.all }, { throwOnError: true })
      setBalances(client.getQueryData<FreeDaySummary[]>(freeDayKeys.lists()) ?? null)
    },
  })
  const held = useHeldForm<GrantForm, GrantBody>(write, () => grantForm(isoDate()), formOfBody)
  const { form, locked } = held
  const people = staff.data ?? []
  const chosen = new Set(write.body?.staffIds ?? chosenStaffIds(form.staff, people))

  const settle = (result: WriteResult<{ created: number }>): void => {
    if (result.kind === 'confirmed') {
      showToast(grantedText(result.result.created), 'success')
      onClose()
    } else if (result.kind === 'refused') setError(describeError(result.error, 'Unable to grant free days'))
  }
  const submit = async (): Promise<void> => {
    const built = grantBody(form, people)
    if ('problem' in built) {
      setError(built.problem)
      return
    }
    setError(null)
    settle(await write.submit(built.body))
  }
  const close = (): void => {
    write.cancel()
    onClose()
  }
  const set = (patch: Partial<GrantForm>): void => {
    setError(null)
    held.set(patch)
  }

  return (
    <FormDialog open title="Grant free days" onClose={close} onSubmit={() => void submit()} busy={write.busy} error={error} submitLabel="Grant free days" busyLabel="Granting…" submitDisabled={locked}>
      <HeldFields write={write} onRetry={() => void write.retry().then(settle)}>
        {balances && write.phase === 'unconfirmed' && (
          <Alert tone="info" title="Balances now">
            <ul>
              {balances.filter((row) => chosen.has(row.staffId)).map((row) => (
                <li key={row.staffId}><bdi>{row.staff}</bdi>: {row.credit} granted, {row.debit} used, {row.balance} left</li>
              ))}
            </ul>
          </Alert>
        )}
        <Field label="Staff">
          {({ id }) => (
            <Select id={id} value={form.staff} onChange={(event) => { set({ staff: event.target.value }) }}>
              <option value="">{staff.isPending ? 'Loading…' : 'Choose staff'}</option>
              <option value={AllActiveStaff}>All active payroll staff</option>
              {people.filter((member) => member.active).map((member) => (
                <option key={member.staffId} value={member.staffId}>{member.staff}</option>
              ))}
            </Select>
          )}
        </Field>
        <TextField label="Description" value={form.description} maxLength={200} onChange={(event) => { set({ description: event.target.value }) }} />
        <TextField
          label="Number of days"
          type="number"
          min={1}
          max={form.isSpecific ? 1 : undefined}
          value={form.isSpecific ? '1' : form.numberOfDays}
          disabled={form.isSpecific}
          onChange={(event) => { set({ numberOfDays: event.target.value }) }}
        />
        <TextField label="Date / expiry" type="date" value={form.expiryDate} onChange={(event) => { set({ expiryDate: event.target.value }) }} />
        <Checkbox className="attendance-check" label="Use as a specific work-free date" checked={form.isSpecific} onChange={(event) => { set({ isSpecific: event.target.checked }) }} />
      </HeldFields>
    </FormDialog>
  )
}
