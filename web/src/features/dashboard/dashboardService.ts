import { settings } from '../../platform/config/settings.ts'
import { authenticatedHeaders } from '../../platform/auth/authenticatedJsonHeaders.ts'
import { ApiResponseHandler } from '../../platform/api/responseHandler.ts'
import { Activities, type ActivityType, type OverviewCount } from './activityTypes.ts'

export type DashboardOverview = Partial<
  Record<'todayTransactions' | 'yesterdayTransactions' | 'todayExpenses' | 'productsSoldToday' | 'itemsSoldToday' | OverviewCount, number>
>
export type ActivityRow = Record<string, unknown>

async function get(endpoint: string, label: string): Promise<unknown> {
  const response = await fetch(`${settings.apiBaseUrl}/dashboard/${endpoint}`, { headers: authenticatedHeaders() })
  return ApiResponseHandler.handleResponse(response, label)
}

async function rows(type: ActivityType): Promise<ActivityRow[]> {
  const { endpoint, label } = Activities[type]
  const reply = await get(endpoint, label)
  return Array.isArray(reply) ? (reply as ActivityRow[]) : []
}

export const DashboardService = {
  getOverview: async (): Promise<DashboardOverview> => (await get('overview', 'Get Dashboard Overview')) as DashboardOverview,
  getLowStockActivities: () => rows('lowstock'),
  getExpiringActivities: () => rows('expiring'),
  getPendingRefundActivities: () => rows('refunds'),
  getPendingTransferActivities: () => rows('transfers'),
  getNewPricesActivities: () => rows('newprices'),
  getPendingReceiveActivities: () => rows('receives'),
  getActivityDetail: (type: string): Promise<ActivityRow[]> => (type in Activities ? rows(type as ActivityType) : Promise.resolve([])),
} as const
