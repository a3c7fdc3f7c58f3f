import { Badge } from '../../kit/Badge.tsx'
import { Button } from '../../kit/Button.tsx'
import { DataPage, type DataColumn } from '../../kit/dataPage/index.ts'
import { StateMessage } from '../../kit/StateMessage.tsx'
import { Table } from '../../kit/Table.tsx'
import { Alert } from '../../kit/Alert.tsx'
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
  if (loadError) return <StateMessage kind="failed" title={describeError(loadError, 'Failed to load devices.')} />
  if (rows.length === 0) return <StateMessage kind="empty" title={searching ? 'No devices match your search.' : 'No devices registered for this outlet.'} />
  const columns: DataColumn<DeviceRow>[] = [
    {
      key: 'description',
      header: 'Device Name',
      render: (row) => (
        <>
          <span className="device-name">
            <bdi>{row.description}</bdi>
            {row.isCurrentDevice && <Badge tone="brand">This Device</Badge>}
          </span>
          <small className="narrow-only mono">{row.id}</small>
        </>
      ),
    },
    { key: 'id', header: 'Device ID', className: 'wide-only mono' },
    { key: 'pointOfSaleId', header: 'POS ID' },
    {
      key: 'status',
      header: 'Status',
      render: (row) => <Badge tone={row.isActive ? 'success' : 'neutral'}>{row.isActive ? 'Active' : 'Offline'}</Badge>,
    },
    ...(canDeregister
      ? [
          {
            key: 'deregister',
            header: <span className="kit-visually-hidden">Actions</span>,
            className: 'cell-action',
            render: (row: DeviceRow) => (
              <Button
                size="sm"
                variant="danger"
                disabled={row.isCurrentDevice}
                busy={deregistering === row.id}
                busyText="..."
                title={row.isCurrentDevice ? 'Cannot deregister the current device' : undefined}
                onClick={() => {
                  onDeregister(row)
                }}
              >
                Deregister
              </Button>
            ),
          },
        ]
      : []),
  ]
  return (
    <DataPage.Table
      columns={columns}
      rows={rows}
      getRowKey={(row) => `${String(row.outletId)}:${row.id}`}
    />
  )
}

export function UnmatchedRecordsTable({ records, loadError }: { records: readonly UnmatchedPosRecord[]; loadError: unknown }) {
  return (
    <>
      <Alert tone="info">
        These are local POS records that no longer have a matching CRM registration. They cannot be deleted because they are linked to
        transaction history.
      </Alert>
      {loadError ? (
        <StateMessage kind="failed" title={describeError(loadError, 'Failed to load records.')} />
      ) : records.length === 0 ? (
        <StateMessage kind="empty" title="No unmatched local records." />
      ) : (
        <Table label="Local records">
          <thead>
            <tr>
              <th scope="col">Description</th>
              <th scope="col">Serial No / Device ID</th>
              <th scope="col">POS ID</th>
            </tr>
          </thead>
          <tbody>
            {records.map((record) => (
              <tr key={String(record.pointOfSaleId)}>
                <td>{record.description}</td>
                <td className="mono">{record.serialNo}</td>
                <td>{String(record.pointOfSaleId)}</td>
              </tr>
            ))}
          </tbody>
        </Table>
      )}
    </>
  )
}
