import { Alert } from '../../kit/Alert.tsx'
import { Modal } from '../../kit/Modal.tsx'
import { StateMessage } from '../../kit/StateMessage.tsx'
import { Table } from '../../kit/Table.tsx'
import { ActivityIcons } from './activityIcons.tsx'
import { ActivityColumns } from './activityColumns.tsx'
import { Activities, type ActivityType } from './activityTypes.ts'
import { useActivityDetail } from './dashboardQueries.ts'
import type { ActivityRow } from './dashboardService.ts'

type Detail = { state: 'loading' } | { state: 'failed' } | { state: 'loaded'; rows: ActivityRow[] }

export function ActivityDetailDialog({ type, onClose }: { type: ActivityType; onClose: () => void }) {
  const query = useActivityDetail(type)
  const detail: Detail = query.isSuccess ? { state: 'loaded', rows: query.data } : query.isError ? { state: 'failed' } : { state: 'loading' }

  const columns = ActivityColumns[type]
  const { Icon, tone } = ActivityIcons[type]
  return (
    <Modal
      open
      onClose={onClose}
      width="xl"
      title={
        <span className="dialog-title-with-icon">
          <span className={`activity__icon tone-${tone}`} aria-hidden="true">
            <Icon size={18} />
          </span>
          {Activities[type].title}
        </span>
      }
    >
      <p className="muted">{detail.state === 'loaded' ? `${String(detail.rows.length)} ${detail.rows.length === 1 ? 'item' : 'items'}` : 'Loading…'}</p>
      {detail.state === 'loading' && <p role="status">Loading details…</p>}
      {detail.state === 'failed' && <Alert tone="danger">Failed to load details. Please try again.</Alert>}
      {detail.state === 'loaded' && detail.rows.length === 0 && <StateMessage kind="empty" title="No items to display." />}
      {detail.state === 'loaded' && detail.rows.length > 0 && (
        <Table label={Activities[type].title}>
          <thead>
            <tr>
              {columns.map((column) => (
                <th key={column.header} scope="col">
                  {column.header}
                </th>
              ))}
            </tr>
          </thead>
          <tbody>
            {detail.rows.map((row, index) => (
              <tr key={index}>
                {columns.map((column) => (
                  <td key={column.header}>{column.cell(row)}</td>
                ))}
              </tr>
            ))}
          </tbody>
        </Table>
      )}
    </Modal>
  )
}
