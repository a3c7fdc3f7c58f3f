import { useState } from 'react'
import { isoDate } from '../../../platform/export/csv.ts'
import { Button } from '../../../kit/Button.tsx'
import { DataPage } from '../../../kit/dataPage/index.ts'
import { useAttendanceDays, useAttendanceLogs } from '../attendanceQueries.ts'
import type { AttendanceFilter } from '../attendanceService.ts'
import { AttendanceFilters } from './AttendanceFilters.tsx'
import { AttendanceTable } from './AttendanceTables.tsx'
import { Views } from './attendanceViews.tsx'
import { ImportLogsDialog } from './ImportLogsDialog.tsx'

type View = 'daily' | 'logs'

// Daily attendance as the service derived it, or the raw device logs, for one
// staff member or all over a period.
export function AttendanceTab() {
  const today = isoDate()
  const [view, setView] = useState<View>('daily')
  const [filter, setFilter] = useState<AttendanceFilter>({ staffId: null, from: today, to: today })
  const [search, setSearch] = useState('')
  const [importing, setImporting] = useState(false)
  const days = useAttendanceDays(filter, view === 'daily')
  const logs = useAttendanceLogs(filter, view === 'logs')
  return (
    <DataPage>
      <DataPage.StickyHeader>
        <DataPage.Title title="Attendance" actions={<Button size="sm" variant="primary" onClick={() => { setImporting(true) }}>Import logs</Button>} />
        <DataPage.Tabs
          ariaLabel="Attendance view"
          tabs={[{ key: 'daily', label: 'Daily attendance' }, { key: 'logs', label: 'Raw logs' }]}
          activeKey={view}
          onChange={(key) => { setView(key === 'logs' ? 'logs' : 'daily') }}
        />
        <AttendanceFilters filter={filter} onChange={setFilter} />
        <DataPage.SearchBar value={search} onChange={setSearch} placeholder="Search by staff, ID, date or status" />
      </DataPage.StickyHeader>
      {view === 'daily' ? <AttendanceTable load={days} search={search} {...Views.daily} /> : <AttendanceTable load={logs} search={search} {...Views.logs} />}
      {importing && <ImportLogsDialog onClose={() => { setImporting(false) }} />}
    </DataPage>
  )
}
