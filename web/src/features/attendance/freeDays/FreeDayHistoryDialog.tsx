import { Button } from '../../../kit/Button.tsx'
import { DataPage, type DataColumn } from '../../../kit/dataPage/index.ts'
import { Modal } from '../../../kit/Modal.tsx'
import type { FreeDayEntry, FreeDaySummary } from '../attendanceReaders.ts'
import { serviceDayText } from '../attendanceRules.ts'
import { useFreeDayHistory } from '../attendanceQueries.ts'

const Columns: DataColumn<FreeDayEntry>[] = [
  { key: 'description', header: 'Description', render: (row) => <bdi>{row.description}</bdi> },
  { key: 'credit', header: 'Granted', className: 'num', render: (row) => String(row.credit) },
  { key: 'used', header: 'Used', className: 'num', render: (row) => String(row.used) },
  { key: 'balance', header: 'Balance', className: 'num', render: (row) => String(row.balance) },
  { key: 'expiryDate', header: 'Date / expiry', render: (row) => serviceDayText(row.expiryDate) },
  { key: 'type', header: 'Type', render: (row) => (row.isSpecific ? 'Specific date' : 'Allowance') },
]

export function FreeDayHistoryDialog({ member, onClose }: { member: FreeDaySummary; onClose: () => void }) {
  const history = useFreeDayHistory(member.staffId)
  return (
    <Modal open onClose={onClose} width="lg" title={<><bdi>{member.staff}</bdi> — free-day history</>} footer={<Button onClick={onClose}>Close</Button>}>
      <DataPage.Table
        columns={Columns}
        rows={history.data ?? []}
        getRowKey={(row) => row.id}
        isLoading={history.isPending}
        isError={history.isError}
        error={history.error}
        onRetry={() => void history.refetch()}
        emptyTitle="No history"
        emptyDescription="No free-day entries exist for this staff member."
      />
    </Modal>
  )
}
