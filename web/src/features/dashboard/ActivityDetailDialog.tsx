import { useEffect, useState } from 'react'
import { ActivityColumns } from './activityColumns.tsx'
import { Activities, type ActivityType } from './activityTypes.ts'
import { DashboardCache } from './dashboardCache.ts'
import { CachedRows } from './dashboardReaders.ts'
import { DashboardService, type ActivityRow } from './dashboardService.ts'

type Detail = { state: 'loading' } | { state: 'failed' } | { state: 'loaded'; rows: ActivityRow[] }

function initial(type: ActivityType): Detail {
  const cached = CachedRows.parse(DashboardCache.getDetail(type))
  return cached ? { state: 'loaded', rows: cached } : { state: 'loading' }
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
  return (
    <div
      className="modal-backdrop"
      onMouseDown={(event) => {
        if (event.target === event.currentTarget) onClose()
      }}
    >
      <div role="dialog" aria-modal="true" aria-labelledby="activity-detail-title" className={`activity-${type}`}>
        <h2 id="activity-detail-title">{Activities[type].title}</h2>
        <span>{detail.state === 'loaded' ? `${String(detail.rows.length)} ${detail.rows.length === 1 ? 'item' : 'items'}` : 'Loading…'}</span>
        <button type="button" aria-label="Close" onClick={onClose}>
          ×
        </button>
        {detail.state === 'loading' && <p>Loading details…</p>}
        {detail.state === 'failed' && <p role="alert">Failed to load details. Please try again.</p>}
        {detail.state === 'loaded' && detail.rows.length === 0 && <p>No items to display.</p>}
        {detail.state === 'loaded' && detail.rows.length > 0 && (
          <table>
            <thead>
              <tr>
                {columns.map((column) => (
                  <th key={column.header}>{column.header}</th>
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
          </table>
        )}
      </div>
    </div>
  )
}
