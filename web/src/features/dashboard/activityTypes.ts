export const ActivityTypes = ['lowstock', 'expiring', 'refunds', 'transfers', 'newprices', 'receives'] as const
export type ActivityType = (typeof ActivityTypes)[number]
export type OverviewCount = 'lowStockItems' | 'expiringProducts' | 'pendingRefunds' | 'pendingTransfers' | 'newPricesToday' | 'pendingReceives'

export interface ActivityDefinition {
  endpoint: string
  label: string
  count: OverviewCount
  title: string
  noun: [singular: string, plural: string]
  message: string
  subLine: string
  jump: { label: string; path: string; section: string; state?: Record<string, unknown> }
}

export const Activities: Readonly<Record<ActivityType, ActivityDefinition>> = {
  lowstock: {
    endpoint: 'activities/low-stock',
    label: 'Get Low Stock Activities',
    count: 'lowStockItems',
    title: 'Low Stock Items',
    noun: ['product', 'products'],
    message: 'running low on stock',
    subLine: 'Reorder level reached — action may be needed',
    jump: { label: 'Manage Stock', path: '/operations/stocks/stocks', section: 'operations', state: { filterStatus: 'low' } },
  },
  expiring: {
    endpoint: 'activities/expiring',
    label: 'Get Expiring Activities',
    count: 'expiringProducts',
    title: 'Expiring Products',
    noun: ['product batch', 'product batches'],
    message: 'expiring within 3 months',
    subLine: 'Review expiry dates and take action',
    jump: { label: 'View Products', path: '/administrative/products/products', section: 'administrative' },
  },
  refunds: {
    endpoint: 'activities/refunds',
    label: 'Get Pending Refund Activities',
    count: 'pendingRefunds',
    title: 'Pending Refunds',
    noun: ['refund', 'refunds'],
    message: 'awaiting approval or payment',
    subLine: 'Pending or authorized refunds need attention',
    jump: { label: 'Go to Refunds', path: '/sales/sales/refund', section: 'sales' },
  },
  transfers: {
    endpoint: 'activities/transfers',
    label: 'Get Pending Transfer Activities',
    count: 'pendingTransfers',
    title: 'Pending Outlet Transfers',
    noun: ['transfer', 'transfers'],
    message: 'not yet completed',
    subLine: 'Outlet transfers awaiting completion',
    jump: { label: 'View Transfers', path: '/operations/stocks/outlettransfer', section: 'operations' },
  },
  newprices: {
    endpoint: 'activities/new-prices',
    label: 'Get New Prices Activities',
    count: 'newPricesToday',
    title: 'Price Changes Today',
    noun: ['product price', 'product prices'],
    message: 'updated today',
    subLine: 'New price changes recorded today',
    jump: { label: 'View Price Logs', path: '/operations/stocks/stocks', section: 'operations' },
  },
  receives: {
    endpoint: 'activities/receives',
    label: 'Get Pending Receive Activities',
    count: 'pendingReceives',
    title: 'Pending Receives',
    noun: ['stock order', 'stock orders'],
    message: 'awaiting receipt',
    subLine: 'Orders placed but not yet received into stock',
    jump: { label: 'View Orders', path: '/operations/stocks/supplies', section: 'operations' },
  },
}

export function activityMessage(type: ActivityType, count: number): string {
  const { noun, message } = Activities[type]
  return `${count.toLocaleString()} ${count === 1 ? noun[0] : noun[1]} ${message}`
}

export const isActivityType = (type: string): type is ActivityType => (ActivityTypes as readonly string[]).includes(type)
