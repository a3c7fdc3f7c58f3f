import { describeError } from '../../platform/api/describeError.ts'
import type { UnmatchedPosRecord } from './deviceRegistry.ts'
import type { DeviceRow } from './deviceRows.ts'

interface DeviceTableProps {
  rows: readonly DeviceRow[]
  searching: boolean
  loadError: unknown
  canDeregister: boolean
  deregistering: string | null
  onDeregister: (row: DeviceRow) => void
}

// A plain table until the data page kit replaces it.
export function DeviceTable({ rows, searching, loadError, canDeregister, deregistering, onDeregister }: DeviceTableProps) {
  if (loadError) return <p role="alert">{describeError(loadError, 'Failed to load devices.')}</p>
  if (rows.length === 0) return <p>{searching ? 'No devices match your search.' : 'No devices registered for this outlet.'}</p>
  return (
    <table>
      <thead>
        <tr>
          <th>Device Name</th>
          <th>Device ID</th>
          <th>POS ID</th>
          <th>Status</th>
          {canDeregister && <th />}
        </tr>
      </thead>
      <tbody>
        {rows.map((row) => (
          <tr key={`${String(row.outletId)}:${row.id}`}>
            <td>
              {row.description}
              {row.isCurrentDevice && <span className="badge">This Device</span>}
              <small className="narrow-only">{row.id}</small>
            </td>
            <td>{row.id}</td>
            <td>{row.pointOfSaleId}</td>
            <td>
              <span className={row.isActive ? 'badge success' : 'badge muted'}>{row.isActive ? 'Active' : 'Offline'}</span>
            </td>
            {canDeregister && (
              <td>
                <button
                  type="button"
                  disabled={row.isCurrentDevice || deregistering === row.id}
                  title={row.isCurrentDevice ? 'Cannot deregister the current device' : undefined}
                  onClick={() => {
                    onDeregister(row)
                  }}
                >
                  {deregistering === row.id ? '...' : 'Deregister'}
                </button>
              </td>
            )}
          </tr>
        ))}
      </tbody>
    </table>
  )
}

export function UnmatchedRecordsTable({ records, loadError }: { records: readonly UnmatchedPosRecord[]; loadError: unknown }) {
  return (
    <>
      <p className="banner">
        These are local POS records that no longer have a matching CRM registration. They cannot be deleted because they are linked to
        transaction history.
      </p>
      {loadError ? (
        <p role="alert">{describeError(loadError, 'Failed to load records.')}</p>
      ) : records.length === 0 ? (
        <p>No unmatched local records.</p>
      ) : (
        <table>
          <thead>
            <tr>
              <th>Description</th>
              <th>Serial No / Device ID</th>
              <th>POS ID</th>
            </tr>
          </thead>
          <tbody>
            {records.map((record) => (
              <tr key={String(record.pointOfSaleId)}>
                <td>{record.description}</td>
                <td>{record.serialNo}</td>
                <td>{String(record.pointOfSaleId)}</td>
              </tr>
            ))}
          </tbody>
        </table>
      )}
    </>
  )
}
