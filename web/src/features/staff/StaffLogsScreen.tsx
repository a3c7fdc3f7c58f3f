import { useState } from 'react'
import { Button } from '../../kit/Button.tsx'
import { DataPage, type DataColumn } from '../../kit/dataPage/index.ts'
import { StateMessage } from '../../kit/StateMessage.tsx'
import { ConductTable } from './ConductTable.tsx'
import { logMatches } from './conductModel.ts'
import { useStaffLogs } from './conductQueries.ts'
import { useConductRights } from './conductRights.ts'
import type { LogCategory, StaffLog } from './conductService.ts'
import { CategoriesDialog, CategoryDialog, NewLogDialog } from './StaffLogDialogs.tsx'
import { britishDate } from './staffModel.ts'
import './staff.css'

const columns: DataColumn<StaffLog>[] = [
  { key: 'date', header: 'Date', width: '130px', render: (row) => britishDate(row.date) || '—' },
  { key: 'staff', header: 'Staff', render: (row) => <bdi>{row.staff}</bdi> },
  { key: 'category', header: 'Category', render: (row) => <bdi>{row.category}</bdi> },
  { key: 'description', header: 'Description', render: (row) => <bdi>{row.description}</bdi> },
  { key: 'enteredBy', header: 'Entered By', render: (row) => <bdi>{row.enteredBy}</bdi> },
]

export function StaffLogsScreen() {
  const rights = useConductRights()
  const logs = useStaffLogs(rights.readLogs)
  const [search, setSearch] = useState('')
  const [dialog, setDialog] = useState<'log' | 'categories' | { category: LogCategory | null } | null>(null)
  const actions = (
    <>
      {rights.addLogCategory && <Button size="sm" onClick={() => { setDialog('categories') }}>Log Categories</Button>}
      {rights.addLog && <Button size="sm" variant="primary" onClick={() => { setDialog('log') }}>Add Log</Button>}
    </>
  )
  return (
    <DataPage>
      <DataPage.StickyHeader>
        <DataPage.Title title="Staff Logs" actions={actions} />
        {rights.readLogs && <DataPage.SearchBar value={search} onChange={setSearch} placeholder="Search staff logs" />}
      </DataPage.StickyHeader>
      {rights.readLogs ? <ConductTable query={logs} columns={columns} search={search} matches={logMatches} noun="staff logs" /> : <StateMessage kind="empty" title="Your role lets you add log categories; reading staff logs needs its own right." />}
      {dialog === 'log' && <NewLogDialog onClose={() => { setDialog(null) }} />}
      {dialog === 'categories' && <CategoriesDialog onEdit={(category) => { setDialog({ category }) }} onClose={() => { setDialog(null) }} />}
      {typeof dialog === 'object' && dialog !== null && <CategoryDialog category={dialog.category} onClose={() => { setDialog('categories') }} />}
    </DataPage>
  )
}
