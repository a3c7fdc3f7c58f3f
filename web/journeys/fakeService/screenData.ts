// What the fake service answers for the platform screens: registered devices (a
// deregistration takes effect), the dashboard, and the host support endpoints
// with a maintenance job that streams its events.

export interface ScreenReply {
  status: number
  body?: unknown
  // Server-sent event blocks, written one by one.
  events?: string[]
}

export const HostPassword = 'journey-host-secret'
const HostToken = 'journey-host-token'

export interface ScreenData {
  devices: { outletId: number; outletName: string; devices: { id: string; description: string; pointOfSaleId: number; isActive: boolean; isCurrentDevice: boolean }[] }[]
  overview: Record<string, number>
  activities: Record<string, unknown[]>
}

export function screenData(): ScreenData {
  return {
    devices: [
      {
        outletId: 1,
        outletName: 'Main Street',
        devices: [
          { id: 'device-here', description: 'Front till', pointOfSaleId: 11, isActive: true, isCurrentDevice: true },
          { id: 'device-old', description: 'Back office', pointOfSaleId: 12, isActive: false, isCurrentDevice: false },
        ],
      },
    ],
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
  }
}

const job = (status: string, message: string) => ({
  id: 'job-1',
  operation: 'reset-views',
  status,
  message,
  environment: 'journey',
  createdAt: '2026-12-15T10:00:00Z',
  startedAt: '2026-12-15T10:00:01Z',
})

function hostSupport(method: string, path: string, body: string, authorization: string | undefined): ScreenReply | null {
  if (method === 'POST' && path === '/host-support/session') {
    const { businessId, password } = JSON.parse(body || '{}') as { businessId?: string; password?: string }
    if (password !== HostPassword) return { status: 401, body: { message: 'Invalid host password.' } }
    return {
      status: 200,
      body: { accessToken: HostToken, businessId, businessName: 'Journey Shop', expiresAt: new Date(Date.now() + 900_000).toISOString() },
    }
  }
  if (!path.startsWith('/host-support/')) return null
  if (authorization !== `Bearer ${HostToken}`) return { status: 401, body: { message: 'Support session expired.' } }
  if (method === 'GET' && path === '/host-support/info') {
    return {
      status: 200,
      body: { environment: 'journey', version: '2.1.0', currentVersion: '2.1.0', manifestHash: 'm1', scripts: [{ version: '2.0.0' }, { version: '2.1.0' }], pendingScripts: [] },
    }
  }
  if (method === 'GET' && path.startsWith('/host-support/scripts/')) {
    const version = decodeURIComponent(path.slice('/host-support/scripts/'.length))
    return { status: 200, body: { name: `${version}.sql`, sha256: 'ab12', content: 'SELECT 1;', manifestHash: 'm1' } }
  }
  if (method === 'GET' && path === '/host-support/jobs') return { status: 200, body: [] }
  if (method === 'POST' && path === '/host-support/jobs') {
    return {
      status: 200,
      events: [
        `event: Progress\ndata: ${JSON.stringify(job('running', 'Recreating views'))}\n\n`,
        `event: Completed\ndata: ${JSON.stringify(job('completed', 'Views recreated'))}\n\n`,
      ],
    }
  }
  return { status: 404, body: { message: 'Not found' } }
}

const envelope = (data: unknown) => ({ success: true, data, message: 'OK', errors: null })

export function screenReply(data: ScreenData, method: string, path: string, body: string, authorization: string | undefined): ScreenReply | null {
  if (method === 'GET' && path === '/devices') return { status: 200, body: envelope({ outlets: data.devices, unmatchedPosRecords: [] }) }
  const deactivate = /^\/devices\/([^/]+)\/deactivate$/.exec(path)
  if (method === 'POST' && deactivate) {
    const id = decodeURIComponent(deactivate[1])
    for (const outlet of data.devices) outlet.devices = outlet.devices.filter((device) => device.id !== id)
    return { status: 200, body: envelope({ deactivated: id }) }
  }
  if (method === 'GET' && path === '/dashboard/overview') return { status: 200, body: envelope(data.overview) }
  const activity = /^\/dashboard\/activities\/(.+)$/.exec(path)
  if (method === 'GET' && activity) return { status: 200, body: envelope(data.activities[activity[1]] ?? []) }
  return hostSupport(method, path, body, authorization)
}
