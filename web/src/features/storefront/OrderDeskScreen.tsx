import { useState } from 'react'
import { PageHeader } from '../../kit/PageHeader.tsx'
import { TabPanel, Tabs } from '../../kit/Tabs.tsx'
import { useSettings } from '../../platform/settings/useSettings.ts'
import { DeliveryOrdersTab } from './DeliveryOrdersTab.tsx'
import { OpenCartsTab } from './OpenCartsTab.tsx'
import { SalesOrdersTab } from './SalesOrdersTab.tsx'
import './storefront.css'

type DeskTab = 'sales' | 'orders' | 'carts'

const nameOf = (value: unknown): string => (typeof value === 'string' ? value.trim() : '')

// The Brisklane storefront's orders: sales orders, delivery orders and open carts.
export function OrderDeskScreen() {
  const [tab, setTab] = useState<DeskTab>('orders')
  const { config } = useSettings()
  const company = nameOf(config.companyName) || nameOf(config.storeName) || 'COMPANY NAME'
  return (
    <div className="desk-page">
      <PageHeader title="Brisklane Orders" subtitle="Storefront orders, deliveries and open carts" />
      <Tabs
        value={tab}
        onChange={setTab}
        label="Order desk"
        items={[
          { value: 'sales', label: 'Sales Orders' },
          { value: 'orders', label: 'Orders' },
          { value: 'carts', label: 'Open Carts' },
        ]}
      >
        <TabPanel value="sales">{tab === 'sales' && <SalesOrdersTab />}</TabPanel>
        <TabPanel value="orders">{tab === 'orders' && <DeliveryOrdersTab company={company} />}</TabPanel>
        <TabPanel value="carts">{tab === 'carts' && <OpenCartsTab />}</TabPanel>
      </Tabs>
    </div>
  )
}
