import { useState } from 'react'
import { useQueryClient } from '@tanstack/react-query'
import { Checkbox } from '../../../kit/Checkbox.tsx'
import { Field, Select, TextField } from '../../../kit/Field.tsx'
import { FormDialog } from '../../../kit/FormDialog.tsx'
import { HeldFields } from '../../../shared/humanResources/HeldFields.tsx'
import { useHeldForm } from '../../../shared/humanResources/useHeldForm.ts'
import type { RecordSave } from '../../../shared/humanResources/heldReadBack.ts'
import { useRecordWrite } from '../../../shared/humanResources/useRecordWrite.ts'
import type { AttendanceGroup } from '../attendanceReaders.ts'
import { WorkingShifts } from '../attendanceRules.ts'
import { AttendanceService, AttendanceWrites, type GroupBody } from '../attendanceService.ts'
import { attendanceGroupKeys } from '../queryKeys.ts'
import { groupReadBacks } from './groupReadBacks.ts'
import { GraceChoices, groupBody, groupForm, WeekendChoices, type GroupForm } from './groupRules.ts'
import { GroupTimesTable } from './GroupTimesTable.tsx'

function NumberChoice({ label, value, choices, suffix = '', onChange }: { label: string; value: number; choices: readonly number[]; suffix?: string; onChange: (value: number) => void }) {
  return (
    <Field label={label}>
      {({ id }) => (
        <Select id={id} value={value} onChange={(event) => { onChange(Number(event.target.value)) }}>
          {choices.map((choice) => (
            <option key={choice} value={choice}>{`${String(choice)}${suffix}`}</option>
          ))}
        </Select>
      )}
    </Field>
  )
}

// Creates or edits a group and its weekly timetable. A save sent without an
// answer stays held, shown as it was sent, until it is confirmed.
export function GroupDialog({ group, onClose }: { group: AttendanceGroup | null; onClose: () => void }) {
  const client = useQueryClient()
  const id = group?.groupId ?? null
  const saved = useRecordWrite<RecordSave<GroupBody>, unknown>({
    endpoint: AttendanceWrites.saveGroup,
    kind: 'attendance-group',
    scope: id === null ? 'new' : String(id),
    send: ({ id: groupId, fields, ...key }, signal) => AttendanceService.saveGroup(groupId, { ...fields, ...key }, signal),
    readBack: groupReadBacks.save,
    reload: () => client.invalidateQueries({ queryKey: attendanceGroupKeys.all }),
    success: 'Attendance group saved',
    failure: 'Unable to save the attendance group',
    onDone: onClose,
  })
  const held = useHeldForm<GroupForm, RecordSave<GroupBody>>(saved.write, () => groupForm(group), (body) => groupForm({ ...body.fields, groupId: id ?? 0 }))
  const { form } = held
  const [problem, setProblem] = useState<string | null>(null)
  const set = (patch: Partial<GroupForm>): void => {
    setProblem(null)
    held.set(patch)
  }
  const toggle = (shift: number, on: boolean): void => {
    set({ shifts: on ? [...form.shifts, shift].sort((a, b) => a - b) : form.shifts.filter((entry) => entry !== shift) })
  }
  const submit = (): void => {
    const built = groupBody(form)
    setProblem('problem' in built ? built.problem : null)
    if ('body' in built) void saved.submit({ id, fields: built.body })
  }
  return (
    <FormDialog open width="xl" title={group === null ? 'Add attendance group' : 'Edit attendance group'} onClose={() => { saved.close(onClose) }} onSubmit={submit} busy={saved.write.busy} error={problem ?? saved.error}>
      <HeldFields write={saved.write} onRetry={saved.retry}>
        <div className="attendance-filters">
          <TextField label="Group" value={form.description} maxLength={50} onChange={(event) => { set({ description: event.target.value }) }} />
          <NumberChoice label="Minutes of grace" value={form.minutesOfGrace} choices={GraceChoices} suffix=" min" onChange={(minutesOfGrace) => { set({ minutesOfGrace }) }} />
          <NumberChoice label="Working Saturdays a month" value={form.numberOfSaturdays} choices={WeekendChoices} onChange={(numberOfSaturdays) => { set({ numberOfSaturdays }) }} />
          <NumberChoice label="Working Sundays a month" value={form.numberOfSundays} choices={WeekendChoices} onChange={(numberOfSundays) => { set({ numberOfSundays }) }} />
        </div>
        <fieldset className="attendance-shifts">
          <legend>Shifts</legend>
          {WorkingShifts.map((shift) => (
            <Checkbox key={shift.shift} className="attendance-check" label={shift.name} checked={form.shifts.includes(shift.shift)} onChange={(event) => { toggle(shift.shift, event.target.checked) }} />
          ))}
        </fieldset>
        <GroupTimesTable shifts={form.shifts} times={form.times} onChange={(times) => { set({ times }) }} />
      </HeldFields>
    </FormDialog>
  )
}
