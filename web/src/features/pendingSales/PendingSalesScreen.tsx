import { useSearchParams } from 'react-router-dom'
import { DataPage } from '../../kit/dataPage/index.ts'
import { TabPanel, Tabs } from '../../kit/Tabs.tsx'
import { DefaultPendingSalesPorts, type PendingSalesPorts } from './pendingSalesPorts.ts'
import { queueView, type QueueTab } from './pendingSalesRows.ts'
import { DeviceQueueTab } from './DeviceQueueTab.tsx'
import { useDeviceQueue, useServerQueue } from './pendingSalesQueries.ts'
import { ServerQueueTab } from './ServerQueueTab.tsx'
import './pendingSales.css'

// "Pending Sales Queue": the sales still only on this device and those the
// service holds in its own queue. Nothing changes unless asked.
export function PendingSalesScreen({ ports = DefaultPendingSalesPorts }: { ports?: PendingSalesPorts }) {
  const [search, setSearch] = useSearchParams()
  const { tab, filters } = queueView(search)
  const device = useDeviceQueue(ports)
  const server = useServerQueue(ports, tab === 'server')
  const show = (next: QueueTab): void => {
    setSearch(next === 'server' ? { tab: 'server' } : {})
  }
  return (
    <DataPage className="pending-sales">
      <DataPage.StickyHeader>
        <DataPage.Title title="Pending Sales Queue" />
      </DataPage.StickyHeader>
      <Tabs
        value={tab}
        onChange={show}
        label="Queue"
        items={[
          { value: 'device', label: 'On this device', count: device.data?.length },
          { value: 'server', label: 'On the server', count: server.query.data?.length },
        ]}
      >
        <TabPanel value="device">
          <DeviceQueueTab ports={ports} queue={device} />
        </TabPanel>
        <TabPanel value="server">
          <ServerQueueTab
            ports={ports}
            queue={server}
            filters={filters}
            onClearFilters={() => {
              show('server')
            }}
          />
        </TabPanel>
      </Tabs>
    </DataPage>
  )
}
