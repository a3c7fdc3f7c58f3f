import { useState } from 'react'
import { useQueryClient } from '@tanstack/react-query'
import { Button } from '../../../kit/Button.tsx'
import { DataPage, type DataColumn } from '../../../kit/dataPage/index.ts'
import { RecordConfirmDialog } from '../../../shared/humanResources/RecordConfirmDialog.tsx'
import { recordRemoval } from '../../../shared/humanResources/recordRemoval.ts'
import type { AttendanceGroup } from '../attendanceReaders.ts'
import { useAttendanceGroups } from '../attendanceQueries.ts'
import { AttendanceWrites } from '../attendanceService.ts'
import { attendanceGroupKeys } from '../queryKeys.ts'
import { GroupDialog } from './GroupDialog.tsx'
import { groupReadBacks } from './groupReadBacks.ts'
import { graceText, shiftsText, sortedGroups, weekendText } from './groupRules.ts'
import { isolatedText } from '../../../kit/isolatedText.ts'
import '../attendance.css'

// The attendance groups payroll staff are enrolled in, with their weekly timetables.
export function AttendanceGroupsTab() {
  const client = useQueryClient()
  const groups = useAttendanceGroups()
  const [ascending, setAscending] = useState(true)
  const [editing, setEditing] = useState<AttendanceGroup | 'new' | null>(null)
  const [deleting, setDeleting] = useState<AttendanceGroup | null>(null)
  const closeDeleting = () => { setDeleting(null) }
  const columns: DataColumn<AttendanceGroup>[] = [
    { key: 'description', header: 'Group', sortable: true, render: (row) => <bdi>{row.description}</bdi> },
    { key: 'grace', header: 'Grace', render: graceText },
    { key: 'weekend', header: 'Weekend days', render: weekendText },
    { key: 'shifts', header: 'Shifts', render: shiftsText },
    {
      key: 'actions',
      header: <span className="kit-visually-hidden">Actions</span>,
      render: (row) => (
        <span className="attendance-check">
          <Button size="sm" aria-label={`Edit ${isolatedText(row.description)}`} onClick={() => { setEditing(row) }}>Edit</Button>
          <Button size="sm" aria-label={`Delete ${isolatedText(row.description)}`} onClick={() => { setDeleting(row) }}>Delete</Button>
        </span>
      ),
    },
  ]
  return (
    <DataPage>
      <DataPage.StickyHeader>
        <DataPage.Title title="Attendance groups" actions={<Button size="sm" variant="primary" onClick={() => { setEditing('new') }}>Add attendance group</Button>} />
      </DataPage.StickyHeader>
      <DataPage.Table
        columns={columns}
        rows={sortedGroups(groups.data ?? [], ascending)}
        sortField="description"
        sortDirection={ascending ? 'asc' : 'desc'}
        onSort={() => { setAscending(!ascending) }}
        getRowKey={(row) => row.groupId}
        isLoading={groups.isPending}
        isError={groups.isError}
        error={groups.error}
        onRetry={() => void groups.refetch()}
        emptyTitle="No attendance groups configured"
        emptyDescription="Define a group before assigning schedules to payroll staff."
      />
      {editing !== null && <GroupDialog group={editing === 'new' ? null : editing} onClose={() => { setEditing(null) }} />}
      {deleting !== null && (
        <RecordConfirmDialog
          key={deleting.groupId}
          {...recordRemoval(AttendanceWrites.deleteGroup, deleting.groupId, {
            kind: 'attendance-group-removal',
            readBack: groupReadBacks.remove,
            reload: () => client.invalidateQueries({ queryKey: attendanceGroupKeys.all }),
            success: 'Attendance group deleted',
            failure: 'Unable to delete an attendance group assigned to staff',
            refusal: 'toast',
            onDone: closeDeleting,
            onRefused: closeDeleting,
          })}
          onClose={closeDeleting}
          title="Delete attendance group?"
          message={`${isolatedText(deleting.description)} will be permanently deleted. Groups assigned to staff cannot be deleted.`}
          confirmLabel="Delete"
        />
      )}
    </DataPage>
  )
}
