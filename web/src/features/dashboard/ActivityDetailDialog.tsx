import { useEffect, useState } from 'react'
import { Alert } from '../../kit/Alert.tsx'
import { Modal } from '../../kit/Modal.tsx'
import { StateMessage } from '../../kit/StateMessage.tsx'
import { Table } from '../../kit/Table.tsx'
import { ActivityIcons } from './activityIcons.tsx'
import { ActivityColumns } from './activityColumns.tsx'
import { Activities, type ActivityType } from './activityTypes.ts'
import { DashboardCache } from './dashboardCache.ts'
import { DashboardService, type ActivityRow } from './dashboardService.ts'

type Detail = { state: 'loading' } | { state: 'failed' } | { state: 'loaded'; rows: ActivityRow[] }

function initial(type: ActivityType): Detail {
  const cached = DashboardCache.getDetail(type)
  return Array.isArray(cached) ? { state: 'loaded', rows: cached as ActivityRow[] } : { state: 'loading' }
}

export function ActivityDetailDialog({ type, onClose }: { type: ActivityType; onClose: () => void }) {
  const [detail, setDetail] = useState<Detail>(() => initial(type))
  const needsFetch = detail.state === 'loading'

  useEffect(() => {
    if (!needsFetch) return
    let current = true
    DashboardService.getActivityDetail(type).then(
      (rows) => {
        DashboardCache.setDetail(type, rows)
        if (current) setDetail({ state: 'loaded', rows })
      },
      () => {
        if (current) setDetail({ state: 'failed' })
      },
    )
    return () => {
      current = false
    }
  }, [type, needsFetch])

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
