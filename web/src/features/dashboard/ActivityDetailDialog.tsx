import { ActivityColumns } from './activityColumns.tsx'
import { Activities, type ActivityType } from './activityTypes.ts'
import { useActivityDetail } from './dashboardQueries.ts'
import type { ActivityRow } from './dashboardService.ts'

type Detail = { state: 'loading' } | { state: 'failed' } | { state: 'loaded'; rows: ActivityRow[] }

export function ActivityDetailDialog({ type, onClose }: { type: ActivityType; onClose: () => void }) {
  const query = useActivityDetail(type)
  const detail: Detail = query.isSuccess ? { state: 'loaded', rows: query.data } : query.isError ? { state: 'failed' } : { state: 'loading' }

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
