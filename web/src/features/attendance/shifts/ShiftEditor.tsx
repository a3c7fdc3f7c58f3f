import { useRef, useState, type JSX, type ReactNode } from 'react'
import { useQueryClient } from '@tanstack/react-query'
import { Alert } from '../../../kit/Alert.tsx'
import { Button } from '../../../kit/Button.tsx'
import { Field, Input, Select } from '../../../kit/Field.tsx'
import { UnconfirmedNotice } from '../../../shared/attemptKeys/index.ts'
import { useRecordWrite } from '../../../shared/humanResources/useRecordWrite.ts'
import type { ShiftSchedule } from '../attendanceReaders.ts'
import { assignedShiftName, serviceDayText } from '../attendanceRules.ts'
import { AttendanceService, AttendanceWrites, type ShiftsBody } from '../attendanceService.ts'
import { staffShiftKeys } from '../queryKeys.ts'
import { editableRows, firstNewDate, newRow, shiftChoices, shiftRowsProblem, shiftsBody, type ShiftRow } from '../shiftRules.ts'
import { shiftsReadBack } from './shiftsReadBack.ts'

// The tab's page around the editor: its header's buttons and its body.
export type ShiftFrame = (actions: ReactNode, body: ReactNode) => JSX.Element

export function ShiftEditor({ frame, staffId, schedule, enabled }: { frame: ShiftFrame; staffId: number; schedule: ShiftSchedule; enabled: number[] }) {
  const client = useQueryClient()
  const saved = useRecordWrite<ShiftsBody, unknown>({
    endpoint: AttendanceWrites.saveShifts,
    kind: 'staff-shifts',
    scope: String(staffId),
    send: (body, signal) => AttendanceService.saveShifts(body, signal),
    readBack: shiftsReadBack,
    reload: () => client.invalidateQueries({ queryKey: staffShiftKeys.detail(staffId) }),
    success: 'Staff shifts saved',
    failure: 'Unable to save staff shifts',
    refusal: 'toast',
  })
  // Sending, or held unanswered: the rows stay as they were sent.
  const locked = saved.write.locked
  const [rows, setRows] = useState<ShiftRow[]>(() => editableRows(schedule))
  const [problem, setProblem] = useState<string | null>(null)
  const counter = useRef(0)
  const first = firstNewDate(schedule.editableAfter)
  const choices = shiftChoices(enabled)

  const change = (key: string, patch: Partial<ShiftRow>): void => {
    setProblem(null)
    setRows((current) => current.map((row) => (row.key === key ? { ...row, ...patch } : row)))
  }
  const add = (): void => {
    counter.current += 1
    setProblem(null)
    setRows((current) => [...current, newRow(`new-${String(counter.current)}`, schedule.editableAfter, enabled)])
  }
  const save = (): void => {
    const refused = shiftRowsProblem(rows, schedule.editableAfter)
    setProblem(refused)
    if (refused !== null) return
    void saved.submit(shiftsBody(staffId, rows))
  }

  const actions = (
    <>
      <Button size="sm" disabled={locked} onClick={add}>Add date</Button>
      <Button size="sm" variant="primary" busy={saved.write.busy} busyText="Saving…" onClick={save}>Save shifts</Button>
    </>
  )
  return frame(
    actions,
    <div className="attendance-form">
      {schedule.editableAfter !== null && (
        <p className="attendance-note">Finalized payroll dates cannot be changed. Dates up to {serviceDayText(schedule.editableAfter)} are finalised.</p>
      )}
      {problem && <Alert>{problem}</Alert>}
      <UnconfirmedNotice write={saved.write} onRetry={saved.retry} />
      {rows.length === 0 && <p className="attendance-note">No shifts assigned after the finalised dates.</p>}
      {rows.map((row, index) => (
        <div key={row.key} className="attendance-shift-row">
          <Field label={`Date ${String(index + 1)}`}>
            {({ id }) => <Input id={id} type="date" min={row.added ? first : undefined} value={row.date} disabled={locked} onChange={(event) => { change(row.key, { date: event.target.value }) }} />}
          </Field>
          <Field label={`Shift ${String(index + 1)}`}>
            {({ id }) => (
              <Select id={id} value={row.shift} disabled={locked} onChange={(event) => { change(row.key, { shift: Number(event.target.value) }) }}>
                {[...new Set([...choices, row.shift])].map((shift) => (
                  <option key={shift} value={shift}>{assignedShiftName(shift)}</option>
                ))}
              </Select>
            )}
          </Field>
          <Button size="sm" disabled={locked} aria-label={`Remove date ${String(index + 1)}`} onClick={() => { setRows((current) => current.filter((entry) => entry.key !== row.key)) }}>
            Remove
          </Button>
        </div>
      ))}
    </div>,
  )
}
