import { useState, type ReactNode } from 'react'
import { Field, Select } from '../../../kit/Field.tsx'
import { DataPage } from '../../../kit/dataPage/index.ts'
import { LoadedDocumentGate } from '../../../kit/LoadedDocumentGate.tsx'
import { loadedDocumentOf } from '../../../kit/loadedDocument.ts'
import { useAttendanceGroups, useAttendanceStaff, useStaffShifts } from '../attendanceQueries.ts'
import { enabledShifts } from '../shiftRules.ts'
import { ShiftEditor, type ShiftFrame } from './ShiftEditor.tsx'

// One staff member's shifts by date. The save replaces every assignment after
// the last finalised date, so it is offered only over what loaded.
export function ShiftAssignmentsTab() {
  const staff = useAttendanceStaff()
  const groups = useAttendanceGroups()
  const [staffId, setStaffId] = useState<number | null>(null)
  const shifts = useStaffShifts(staffId)
  const member = staff.data?.find((entry) => entry.staffId === staffId)
  const group = groups.data?.find((entry) => entry.groupId === member?.groupId)
  const frame: ShiftFrame = (actions: ReactNode, body: ReactNode) => (
    <DataPage>
      <DataPage.StickyHeader>
        <DataPage.Title title="Shift assignments" actions={actions} />
        <div className="attendance-filters">
          <Field label="Staff member">
            {({ id }) => (
              <Select id={id} value={staffId ?? ''} onChange={(event) => { setStaffId(event.target.value === '' ? null : Number(event.target.value)) }}>
                <option value="">{staff.isPending ? 'Loading…' : 'Choose a staff member'}</option>
                {(staff.data ?? []).map((entry) => (
                  <option key={entry.staffId} value={entry.staffId}>{entry.staff}</option>
                ))}
              </Select>
            )}
          </Field>
        </div>
      </DataPage.StickyHeader>
      {body}
    </DataPage>
  )
  if (staffId === null) return frame(null, <p className="attendance-note">Choose a staff member to see and change their shifts.</p>)
  const document = loadedDocumentOf(shifts, () => ({ editableAfter: null, assignments: [] }))
  if (document.state === 'loaded') return <ShiftEditor key={`${String(staffId)}-${String(shifts.dataUpdatedAt)}`} frame={frame} staffId={staffId} schedule={document.document} enabled={enabledShifts(group)} />
  return frame(
    null,
    <LoadedDocumentGate document={document} failure="Unable to load staff shifts" retry={() => void shifts.refetch()}>
      {() => null}
    </LoadedDocumentGate>,
  )
}
