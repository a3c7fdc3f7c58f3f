import { useState } from 'react'
import { Badge } from '../../kit/Badge.tsx'
import { Button } from '../../kit/Button.tsx'
import { DataPage, type DataColumn } from '../../kit/dataPage/index.ts'
import { dayTimeText } from '../../shared/format/formatters.ts'
import { ConductTable } from './ConductTable.tsx'
import { driverJobMatches } from './conductModel.ts'
import { useDriverJobs } from './conductQueries.ts'
import type { DriverJob } from './conductService.ts'
import { CompleteDriverJobDialog, NewDriverJobDialog } from './DriverJobDialogs.tsx'
import { isolatedText } from '../../kit/isolatedText.ts'
import './staff.css'

type Dialog = { kind: 'new' } | { kind: 'complete'; job: DriverJob } | null

export function DriverJobsScreen() {
  const jobs = useDriverJobs()
  const [search, setSearch] = useState('')
  const [dialog, setDialog] = useState<Dialog>(null)
  const columns: DataColumn<DriverJob>[] = [
    { key: 'driver', header: 'Driver', render: (row) => <bdi>{row.driver}</bdi> },
    { key: 'description', header: 'Description', render: (row) => <bdi>{row.description}</bdi> },
    { key: 'route', header: 'Route', render: (row) => <bdi>{`${row.pickUp} → ${row.destination}`}</bdi> },
    { key: 'startDate', header: 'Started', width: '150px', render: (row) => dayTimeText(row.startDate) },
    { key: 'endDate', header: 'Finished', width: '150px', render: (row) => (row.endDate ? dayTimeText(row.endDate) : '—') },
    { key: 'status', header: 'Status', render: (row) => <Badge tone={row.endDate ? 'success' : 'info'}><bdi>{row.status || (row.endDate ? 'Completed' : 'Open')}</bdi></Badge> },
    {
      key: 'actions',
      header: <span className="kit-visually-hidden">Actions</span>,
      render: (row) => (row.endDate ? null : <Button size="sm" aria-label={`Complete: ${isolatedText(row.description)}`} onClick={() => { setDialog({ kind: 'complete', job: row }) }}>Complete</Button>),
    },
  ]
  return (
    <DataPage>
      <DataPage.StickyHeader>
        <DataPage.Title title="Driver Jobs" actions={<Button size="sm" variant="primary" onClick={() => { setDialog({ kind: 'new' }) }}>New Driver Job</Button>} />
        <DataPage.SearchBar value={search} onChange={setSearch} placeholder="Search driver jobs" />
      </DataPage.StickyHeader>
      <ConductTable query={jobs} columns={columns} search={search} matches={driverJobMatches} noun="driver jobs" />
      {dialog?.kind === 'new' && <NewDriverJobDialog onClose={() => { setDialog(null) }} />}
      {dialog?.kind === 'complete' && <CompleteDriverJobDialog job={dialog.job} onClose={() => { setDialog(null) }} />}
    </DataPage>
  )
}
