import { envelope, type FakeRoute } from '../../test/fakeRoute.ts'

// The dashboard's figures and activity lists as the fake business service sends them.
export interface DashboardData {
  overview: Record<string, number>
  activities: Record<string, unknown[]>
}

export const dashboardData = (): DashboardData => ({
  overview: {
    todayTransactions: 12,
    yesterdayTransactions: 8,
    todayExpenses: 3,
    productsSoldToday: 20,
    itemsSoldToday: 41,
    lowStockItems: 2,
    expiringProducts: 0,
    pendingRefunds: 1,
    pendingTransfers: 0,
    newPricesToday: 0,
    pendingReceives: 0,
  },
  activities: {
    'low-stock': [
      { code: 'P1', description: 'Rice 5kg', quantity: 2, reorderLevel: 10, unit: 'bag', category: 'Food', department: 'Grocery' },
      { code: 'P2', description: 'Sugar', quantity: 1.5, reorderLevel: 5, unit: 'kg', category: 'Food', department: 'Grocery' },
    ],
    refunds: [{ refundId: 7, receiptNo: 'R-7', enteredBy: 'ada', enteredOn: '2026-12-15T10:00:00', status: 'Pending' }],
  },
})

export const dashboardRoutes: FakeRoute<DashboardData>[] = [
  { method: 'GET', path: '/dashboard/overview', answer: (data) => envelope(data.overview) },
  { method: 'GET', path: '/dashboard/activities/:type', answer: (data, { params }) => envelope(data.activities[params.type] ?? []) },
]
