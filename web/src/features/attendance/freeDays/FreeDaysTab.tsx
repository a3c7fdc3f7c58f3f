import { useState } from 'react'
import { Button } from '../../../kit/Button.tsx'
import { DataPage, type DataColumn } from '../../../kit/dataPage/index.ts'
import type { FreeDaySummary } from '../attendanceReaders.ts'
import { matches } from '../attendanceRules.ts'
import { useFreeDays } from '../attendanceQueries.ts'
import { FreeDayHistoryDialog } from './FreeDayHistoryDialog.tsx'
import { GrantFreeDaysDialog } from './GrantFreeDaysDialog.tsx'
import { isolatedText } from '../../../kit/isolatedText.ts'

// Work-free days per staff member: granted, used and what is left.
export function FreeDaysTab() {
  const freeDays = useFreeDays()
  const [search, setSearch] = useState('')
  const [granting, setGranting] = useState(false)
  const [history, setHistory] = useState<FreeDaySummary | null>(null)
  const rows = (freeDays.data ?? []).filter((row) => matches(row.staff, search))
  const columns: DataColumn<FreeDaySummary>[] = [
    { key: 'staff', header: 'Staff', render: (row) => <bdi>{row.staff}</bdi> },
    { key: 'credit', header: 'Granted', className: 'num', render: (row) => String(row.credit) },
    { key: 'debit', header: 'Used', className: 'num', render: (row) => String(row.debit) },
    { key: 'balance', header: 'Balance', className: 'num', render: (row) => String(row.balance) },
    {
      key: 'history',
      header: <span className="kit-visually-hidden">History</span>,
      render: (row) => (
        <Button size="sm" aria-label={`History of ${isolatedText(row.staff)}`} onClick={() => { setHistory(row) }}>
          History
        </Button>
      ),
    },
  ]
  return (
    <DataPage>
      <DataPage.StickyHeader>
        <DataPage.Title title="Work-free days" actions={<Button size="sm" variant="primary" onClick={() => { setGranting(true) }}>Grant free days</Button>} />
        <DataPage.SearchBar value={search} onChange={setSearch} placeholder="Search by staff name" />
      </DataPage.StickyHeader>
      <DataPage.Table
        columns={columns}
        rows={rows}
        getRowKey={(row) => row.staffId}
        isLoading={freeDays.isPending}
        isError={freeDays.isError}
        error={freeDays.error}
        onRetry={() => void freeDays.refetch()}
        emptyTitle="No free days"
        emptyDescription="Grant work-free days to one staff member or all active payroll staff."
      />
      {granting && <GrantFreeDaysDialog onClose={() => { setGranting(false) }} />}
      {history && <FreeDayHistoryDialog member={history} onClose={() => { setHistory(null) }} />}
    </DataPage>
  )
}
