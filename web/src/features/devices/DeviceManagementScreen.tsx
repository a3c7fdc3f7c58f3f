import { useState } from 'react'
import { Monitor, RefreshCw } from 'lucide-react'
import { Alert } from '../../kit/Alert.tsx'
import { IconButton } from '../../kit/Button.tsx'
import { PageHeader } from '../../kit/PageHeader.tsx'
import { SearchBar } from '../../kit/SearchBar.tsx'
import { TabPanel, Tabs } from '../../kit/Tabs.tsx'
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
  const tabs: { value: DeviceTab; label: string; count: number }[] = [
    { value: 'all', label: 'All', count: searched.length },
    { value: 'active', label: 'Active', count: tabRows(searched, 'active').length },
    { value: 'offline', label: 'Offline', count: tabRows(searched, 'offline').length },
    ...(local.length > 0 ? [{ value: 'local' as const, label: 'Local', count: local.length }] : []),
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

  const table = (
    <DeviceTable
      rows={tabRows(searched, shownTab)}
      searching={search.trim() !== ''}
      loadError={query.error}
      canDeregister={canDeregister}
      deregistering={deregistering}
      onDeregister={(row) => void deregister(row)}
    />
  )
  return (
    <section className="page device-management">
      <PageHeader
        icon={<Monitor size={22} />}
        title="Device Management"
        subtitle="Manage devices registered to your business"
        tools={
          <>
            <SearchBar
              value={search}
              onChange={setSearch}
              placeholder="Search by name, device ID or POS ID..."
              trailing={list.outlets.length > 1 ? <OutletFilter outlets={list.outlets} value={outlet} onChange={setOutlet} /> : undefined}
            />
            <IconButton
              label="Force refresh from CRM"
              variant="secondary"
              disabled={query.isFetching}
              icon={<RefreshCw aria-hidden="true" size={18} className={query.isFetching ? 'kit-spin' : undefined} />}
              onClick={refresh}
            />
          </>
        }
      />
      {error !== '' && <Alert tone="danger">{error}</Alert>}
      <Tabs value={shownTab} onChange={setTab} label="Device status" items={tabs}>
        {tabs.map((entry) => (
          <TabPanel key={entry.value} value={entry.value}>
            {entry.value === 'local' ? <UnmatchedRecordsTable records={local} loadError={query.error} /> : table}
          </TabPanel>
        ))}
      </Tabs>
    </section>
  )
}
