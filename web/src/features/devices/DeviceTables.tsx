import { DataPage, type DataColumn } from '../../kit/dataPage/index.ts'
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

// The registered devices on the data page table.
export function DeviceTable({ rows, searching, loadError, canDeregister, deregistering, onDeregister }: DeviceTableProps) {
  const columns: DataColumn<DeviceRow>[] = [
    {
      key: 'description',
      header: 'Device Name',
      render: (row) => (
        <>
          {row.description}
          {row.isCurrentDevice && <span className="badge">This Device</span>}
          <small className="narrow-only">{row.id}</small>
        </>
      ),
    },
    { key: 'id', header: 'Device ID', mobileHide: true },
    { key: 'pointOfSaleId', header: 'POS ID' },
    {
      key: 'status',
      header: 'Status',
      render: (row) => <span className={row.isActive ? 'badge success' : 'badge muted'}>{row.isActive ? 'Active' : 'Offline'}</span>,
    },
    ...(canDeregister
      ? [
          {
            key: 'deregister',
            header: '',
            render: (row: DeviceRow) => (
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
            ),
          },
        ]
      : []),
  ]
  return (
    <DataPage.Table
      columns={columns}
      rows={rows}
      isError={Boolean(loadError)}
      error={new Error(describeError(loadError, 'Failed to load devices.'))}
      emptyTitle={searching ? 'No devices match your search.' : 'No devices registered for this outlet.'}
      getRowKey={(row) => `${String(row.outletId)}:${row.id}`}
    />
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
