import { endpoint } from '../../platform/api/endpoint.ts'
import { Activities, isActivityType, type ActivityType } from './activityTypes.ts'
import { ActivityRows, Overview, type ActivityRow, type DashboardOverview } from './dashboardReaders.ts'

export type { ActivityRow, DashboardOverview } from './dashboardReaders.ts'

const getOverview = endpoint({ method: 'GET', path: '/dashboard/overview', reply: Overview, label: 'Get Dashboard Overview' })

const rows = (type: ActivityType): Promise<ActivityRow[]> => {
  const { endpoint: path, label } = Activities[type]
  return endpoint({ method: 'GET', path: `/dashboard/${path}`, reply: ActivityRows, label })()
}

export const DashboardService = {
  getOverview: (): Promise<DashboardOverview> => getOverview(),
  getLowStockActivities: () => rows('lowstock'),
  getExpiringActivities: () => rows('expiring'),
  getPendingRefundActivities: () => rows('refunds'),
  getPendingTransferActivities: () => rows('transfers'),
  getNewPricesActivities: () => rows('newprices'),
  getPendingReceiveActivities: () => rows('receives'),
  getActivityDetail: (type: string): Promise<ActivityRow[]> => (isActivityType(type) ? rows(type) : Promise.resolve([])),
} as const
