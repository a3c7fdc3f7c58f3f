import { useState } from 'react'
import { describeError } from '../../platform/api/describeError.ts'
import { useDeregisterDevice, useRegisteredDevices } from './deviceQueries.ts'
import type { DeviceList } from './deviceRegistry.ts'
import { deviceRows, searchRows, tabRows, type DeviceRow, type DeviceTab } from './deviceRows.ts'
import { DeviceTable, UnmatchedRecordsTable } from './DeviceTables.tsx'
import { OutletFilter } from './OutletFilter.tsx'

const EmptyList: DeviceList = { outlets: [], unmatchedPosRecords: [] }

// canDeregister: the signed-in user holds the device-management role (259).
export function DeviceManagementScreen({ canDeregister }: { canDeregister: boolean }) {
  const { query, refresh } = useRegisteredDevices()
  const deregistration = useDeregisterDevice()
  const [outlet, setOutlet] = useState('all')
  const [tab, setTab] = useState<DeviceTab>('all')
  const [search, setSearch] = useState('')
  const [error, setError] = useState('')
  const [deregistering, setDeregistering] = useState<string | null>(null)

  const list = query.data ?? EmptyList
  const searched = searchRows(deviceRows(list, outlet), search)
  const local = list.unmatchedPosRecords
  const tabs: { id: DeviceTab; label: string; count: number }[] = [
    { id: 'all', label: 'All', count: searched.length },
    { id: 'active', label: 'Active', count: tabRows(searched, 'active').length },
    { id: 'offline', label: 'Offline', count: tabRows(searched, 'offline').length },
    ...(local.length > 0 ? [{ id: 'local' as const, label: 'Local', count: local.length }] : []),
  ]
  const shownTab = tab === 'local' && local.length === 0 ? 'all' : tab

  const deregister = async (row: DeviceRow): Promise<void> => {
    setError('')
    setDeregistering(row.id)
    try {
      await deregistration.mutateAsync({ deviceId: row.id, outletId: row.outletId })
      setError('')
    } catch (failure) {
      setError(describeError(failure, 'Failed to deregister device.'))
    } finally {
      setDeregistering(null)
    }
  }

  return (
    <main className="device-management">
      <header>
        <h1>
          <span aria-hidden="true">🖥</span> Device Management
        </h1>
        <p>Manage devices registered to your business</p>
        <button type="button" title="Force refresh from CRM" disabled={query.isFetching} className={query.isFetching ? 'spinning' : undefined} onClick={refresh}>
          ⟳
        </button>
        <input
          type="search"
          placeholder="Search by name, device ID or POS ID..."
          value={search}
          onChange={(event) => {
            setSearch(event.target.value)
          }}
        />
        {list.outlets.length > 1 && <OutletFilter outlets={list.outlets} value={outlet} onChange={setOutlet} />}
      </header>
      <div role="tablist">
        {tabs.map((entry) => (
          <button
            type="button"
            role="tab"
            key={entry.id}
            aria-selected={shownTab === entry.id}
            onClick={() => {
              setTab(entry.id)
            }}
          >
            {entry.label} <span>{entry.count}</span>
          </button>
        ))}
      </div>
      {error !== '' && <p role="alert">{error}</p>}
      {shownTab === 'local' ? (
        <UnmatchedRecordsTable records={local} loadError={query.error} />
      ) : (
        <DeviceTable
          rows={tabRows(searched, shownTab)}
          searching={search.trim() !== ''}
          loadError={query.error}
          canDeregister={canDeregister}
          deregistering={deregistering}
          onDeregister={(row) => void deregister(row)}
        />
      )}
    </main>
  )
}
