import { ApiClient } from '../../platform/api/apiClient.ts'
import { readReply } from '../../platform/api/readReply.ts'
import { signedIn } from '../../platform/auth/signedIn.ts'
import { Activities, isActivityType, type ActivityType } from './activityTypes.ts'
import { ActivityRows, Overview, type ActivityRow, type DashboardOverview } from './dashboardReaders.ts'

export type { ActivityRow, DashboardOverview } from './dashboardReaders.ts'

async function get(endpoint: string, label: string): Promise<unknown> {
  return (await ApiClient.get(`/dashboard/${endpoint}`, { ...signedIn(), reply: 'body', label })).data
}

async function rows(type: ActivityType): Promise<ActivityRow[]> {
  const { endpoint, label } = Activities[type]
  return readReply(ActivityRows, await get(endpoint, label), label)
}

export const DashboardService = {
  getOverview: async (): Promise<DashboardOverview> => readReply(Overview, await get('overview', 'Get Dashboard Overview'), 'Get Dashboard Overview'),
  getLowStockActivities: () => rows('lowstock'),
  getExpiringActivities: () => rows('expiring'),
  getPendingRefundActivities: () => rows('refunds'),
  getPendingTransferActivities: () => rows('transfers'),
  getNewPricesActivities: () => rows('newprices'),
  getPendingReceiveActivities: () => rows('receives'),
  getActivityDetail: (type: string): Promise<ActivityRow[]> => (isActivityType(type) ? rows(type) : Promise.resolve([])),
} as const
