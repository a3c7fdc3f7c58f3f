import { envelope, problem, type FakeRoute } from '../../test/fakeRoute.ts'

// The connections the fake service holds. Like a careless service it hands the
// saved configuration back whole, secrets and all: the page must keep them hidden.
export interface FakeIntegration {
  id: string
  category: string
  catalogId: string
  name: string
  config: Record<string, unknown>
  scopes: string[]
  status: string
  apiKeyPrefix: string | null
  keyVersion: number
}

export interface IntegrationsData {
  records: FakeIntegration[]
  // Every body the page wrote, in order.
  writes: { method: string; path: string; body: Record<string, unknown> }[]
  issued: number
  // The integration-test harness, off as in a normal service process.
  testsEnabled: boolean
  apps: FakeApp[]
  // The security audit, newest first; every search asked, as its query.
  auditEvents: Record<string, unknown>[]
  auditQueries: string[]
  gateways: FakeGateways
}

// The payment gateways as the service holds them: credentials it never returns,
// only flags telling which it has.
export interface FakeGateways {
  credentials: Record<string, Record<string, unknown>>
  outlets: { outletId: number; timezone: number; moniepointDevices: string[]; hydrogenVirtualAccounts: string[]; hydrogenPosTerminals: string[] }[]
  autoPaymentsEnabled: boolean
  failing: boolean
}

const GatewayFlags: Record<string, { profile: string; flags: Record<string, string> }> = {
  moniepoint: { profile: 'moniepoint', flags: { clientId: 'clientIdSaved', clientSecret: 'clientSecretSaved', webhookSecretKey: 'webhookSecretKeySaved' } },
  hydrogenpay: { profile: 'hydrogenPay', flags: { secretKey: 'secretKeySaved', publicKey: 'publicKeySaved', posWebhookKey: 'posWebhookKeySaved' } },
}

const fakeGateways = (): FakeGateways => ({
  credentials: { moniepoint: { accountId: 'acc-u-1', clientId: 'mp-client-saved', clientSecret: 'mp_saved_client_secret', webhookSecretKey: 'mp_saved_webhook_secret' } },
  outlets: [{ outletId: 1, timezone: 1, moniepointDevices: ['P-1001'], hydrogenVirtualAccounts: [], hydrogenPosTerminals: [] }],
  autoPaymentsEnabled: false,
  failing: false,
})

function gatewaySettings(data: FakeGateways): Record<string, unknown> {
  const profile: Record<string, unknown> = { timezone: 1, outlets: data.outlets }
  for (const [gateway, { profile: key, flags }] of Object.entries(GatewayFlags)) {
    const held = data.credentials[gateway] ?? {}
    profile[key] = {
      configured: gateway in data.credentials,
      accountId: held.accountId ?? null,
      ...Object.fromEntries(Object.entries(flags).map(([field, flag]) => [flag, typeof held[field] === 'string' && held[field] !== ''])),
    }
  }
  return {
    profile,
    accounts: [
      { universalId: 'acc-u-1', accountId: '1001', description: 'Main bank · 0123456789' },
      { universalId: 'acc-u-2', accountId: '1002', description: 'Deposits bank · 9876543210' },
    ],
    outlets: [
      { outletId: 1, description: 'Main Store' },
      { outletId: 2, description: 'Airport Kiosk' },
    ],
    webhookUrls: { moniepoint: 'https://api.example.com/webhooks/moniepoint', hydrogenDynamic: 'https://api.example.com/webhooks/hydrogen/dynamic', hydrogenStatic: null, hydrogenPos: 'https://api.example.com/webhooks/hydrogen/pos' },
    autoPaymentsEnabled: data.autoPaymentsEnabled,
  }
}

export interface FakeApp {
  id: string
  name: string
  permissions: string[]
  webhookUrl: string | null
  status: 'active' | 'revoked'
  apiKeyPrefix: string
  createdAt: string
}

export const integrationsData = (): IntegrationsData => ({
  records: [
    {
      id: 'int-1',
      category: 'logistics',
      catalogId: 'chowdeck',
      name: 'Chowdeck',
      config: { apiKey: 'sk_chowdeck_saved_secret', merchantReference: 'corner-shop', deliveryMarkup: '12' },
      scopes: [],
      status: 'active',
      apiKeyPrefix: null,
      keyVersion: 1,
    },
  ],
  writes: [],
  issued: 0,
  testsEnabled: false,
  auditEvents: auditEvents(),
  auditQueries: [],
  gateways: fakeGateways(),
  apps: [
    { id: 'app-1', name: 'Stock feed', permissions: ['catalog:read', 'stock:read'], webhookUrl: 'https://feeds.example.com/hooks', status: 'active', apiKeyPrefix: 'qm_data_7a1c', createdAt: '2026-11-02T09:30:00Z' },
  ],
})

function auditEvents(): Record<string, unknown>[] {
  const now = Date.now()
  return Array.from({ length: 60 }, (_, index) => ({
    eventId: `evt-${String(60 - index)}`,
    occurredUtc: new Date(now - index * 3_600_000).toISOString(),
    eventType: index % 3 === 0 ? 'SignInFailed' : 'SettingChanged',
    outcome: index % 3 === 0 ? 'Failed' : 'Succeeded',
    actorUsername: index % 5 === 4 ? null : 'admin',
    actorUserId: index % 5 === 4 ? null : 7,
    targetType: 'Setting',
    targetId: 'enableAutoPayments',
    outletId: 5,
    deviceId: 'till-1',
    correlationId: `corr-${String(index)}`,
    isArchived: index >= 40,
    beforeJson: '{"value":false}',
    afterJson: '{"value":true}',
    detailsJson: index === 1 ? 'not json at all' : null,
  }))
}

const Scenarios = ['Sales_CashSale', 'Sales_CardRefund', 'Stock_TransferBetweenStores']

const scenarioLine = (index: number, success: boolean): string =>
  JSON.stringify({
    type: 'scenario',
    completed: index + 1,
    total: Scenarios.length,
    result: { name: Scenarios[index], success, errors: success ? [] : ['Expected 4 units at the receiving store, found 3'], executionTimeMs: 420 + index * 900 },
  })

// The run as the service streams it: one JSON event a line, written in pieces
// that cut a line in two, the report's line without a line break.
function suiteRun(): string[] {
  const results = [true, true, false]
  const lines = results.map((success, index) => `${scenarioLine(index, success)}\n`)
  const report = JSON.stringify({
    type: 'completed',
    report: {
      passed: 2,
      failed: 1,
      totalExecutionTimeMs: 3_960,
      results: results.map((success, index) => (JSON.parse(scenarioLine(index, success)) as { result: unknown }).result),
    },
  })
  const second = lines[1]
  return [lines[0], second.slice(0, 30), second.slice(30) + lines[2], report]
}

const issue = (data: IntegrationsData): { prefix: string; key: string } => {
  data.issued += 1
  const prefix = `qm_live_${String(data.issued).padStart(4, '0')}`
  return { prefix, key: `${prefix}_9f3c2b7e5d1a4c6b8e0f2a4d6c8b0e1f` }
}

const recordOf = (data: IntegrationsData, id: string | undefined): FakeIntegration | undefined => data.records.find((record) => record.id === id)

export const integrationsRoutes: FakeRoute<IntegrationsData>[] = [
  { method: 'GET', path: '/settings/payment-gateways', answer: (data) => (data.gateways.failing ? problem(503, 'Payment settings unavailable') : envelope(gatewaySettings(data.gateways))) },
  {
    method: 'PUT',
    path: '/settings/payment-gateways/:gateway',
    answer: (data, { params, body }) => {
      const gateway = params.gateway
      if (!(gateway in GatewayFlags)) return problem(404, 'Unknown payment gateway')
      data.writes.push({ method: 'PUT', path: `/settings/payment-gateways/${gateway}`, body })
      // Members left out keep their saved values, as the real service does.
      data.gateways.credentials[gateway] = { ...data.gateways.credentials[gateway], ...body }
      return envelope(null)
    },
  },
  {
    method: 'PUT',
    path: '/settings/payment-gateways/:gateway/outlets/:outletId',
    answer: (data, { params, body }) => {
      data.writes.push({ method: 'PUT', path: `/settings/payment-gateways/${params.gateway}/outlets/${params.outletId}`, body })
      const outletId = Number(params.outletId)
      let outlet = data.gateways.outlets.find((one) => one.outletId === outletId)
      if (!outlet) {
        outlet = { outletId, timezone: 1, moniepointDevices: [], hydrogenVirtualAccounts: [], hydrogenPosTerminals: [] }
        data.gateways.outlets.push(outlet)
      }
      outlet.timezone = Number(body.timezone)
      const ids = (body.deviceIds as string[] | undefined) ?? []
      if (params.gateway === 'moniepoint') outlet.moniepointDevices = ids
      else {
        outlet.hydrogenVirtualAccounts = ids
        outlet.hydrogenPosTerminals = (body.hydrogenPosTerminals as string[] | undefined) ?? []
      }
      return envelope(null)
    },
  },
  { method: 'GET', path: '/settings/data-api/apps', answer: (data) => envelope(data.apps) },
  {
    method: 'POST',
    path: '/settings/data-api/apps',
    answer: (data, { body }) => {
      data.writes.push({ method: 'POST', path: '/settings/data-api/apps', body })
      const { prefix, key } = issue(data)
      const app: FakeApp = {
        id: `app-${String(data.apps.length + 1)}`,
        name: String(body.name),
        permissions: (body.permissions as string[] | undefined) ?? [],
        webhookUrl: typeof body.webhookUrl === 'string' ? body.webhookUrl : null,
        status: 'active',
        apiKeyPrefix: prefix,
        createdAt: '2026-12-17T08:00:00Z',
      }
      data.apps.push(app)
      return envelope({ ...app, apiKey: key })
    },
  },
  {
    method: 'PUT',
    path: '/settings/data-api/apps/:id',
    answer: (data, { params, body }) => {
      data.writes.push({ method: 'PUT', path: `/settings/data-api/apps/${params.id}`, body })
      const app = data.apps.find((one) => one.id === params.id)
      if (!app) return problem(404, 'App not found')
      Object.assign(app, { name: String(body.name), permissions: body.permissions as string[], webhookUrl: body.webhookUrl as string })
      return envelope(app)
    },
  },
  {
    method: 'DELETE',
    path: '/settings/data-api/apps/:id',
    answer: (data, { params }) => {
      const app = data.apps.find((one) => one.id === params.id)
      if (!app) return problem(404, 'App not found')
      app.status = 'revoked'
      return envelope(null)
    },
  },
  {
    method: 'POST',
    path: '/settings/data-api/apps/:id/rotate-key',
    answer: (data, { params }) => {
      const app = data.apps.find((one) => one.id === params.id)
      if (!app) return problem(404, 'App not found')
      const { prefix, key } = issue(data)
      app.apiKeyPrefix = prefix
      return envelope({ ...app, apiKey: key })
    },
  },
  {
    method: 'GET',
    path: '/security-audit',
    answer: (data, { query }) => {
      data.auditQueries.push(query.toString())
      const start = Number(query.get('cursor') ?? 0)
      const size = Number(query.get('pageSize') ?? 50)
      const items = data.auditEvents.slice(start, start + size)
      const next = start + size < data.auditEvents.length ? String(start + size) : null
      return envelope({ items, nextCursor: next, archiveNotice: start > 0 ? 'Older events come from the archive.' : null })
    },
  },
  {
    method: 'GET',
    path: '/system/integration-test/status',
    answer: (data) => envelope(data.testsEnabled ? { enabled: true, scenarioCount: Scenarios.length, scenarios: Scenarios } : { enabled: false }),
  },
  {
    method: 'POST',
    path: '/system/integration-test/run/stream',
    answer: (data) => (data.testsEnabled ? { status: 200, events: suiteRun() } : problem(404, 'Integration tests are not enabled for this backend process.')),
  },
  { method: 'GET', path: '/settings/integrations', answer: (data) => envelope(data.records) },
  {
    method: 'POST',
    path: '/settings/integrations',
    answer: (data, { body }) => {
      data.writes.push({ method: 'POST', path: '/settings/integrations', body })
      const { prefix, key } = issue(data)
      const record: FakeIntegration = {
        id: `int-${String(data.issued + 1)}`,
        category: String(body.category),
        catalogId: String(body.catalogId),
        name: String(body.name),
        config: (body.config as Record<string, unknown> | undefined) ?? {},
        scopes: (body.scopes as string[] | undefined) ?? [],
        status: 'active',
        apiKeyPrefix: prefix,
        keyVersion: 1,
      }
      data.records.push(record)
      return envelope({ ...record, generatedApiKey: key })
    },
  },
  {
    method: 'PUT',
    path: '/settings/integrations/:id',
    answer: (data, { params, body }) => {
      data.writes.push({ method: 'PUT', path: `/settings/integrations/${params.id}`, body })
      const record = recordOf(data, params.id)
      if (!record) return problem(404, 'Integration not found')
      // Members left out keep their saved values.
      record.config = { ...record.config, ...((body.config as Record<string, unknown> | undefined) ?? {}) }
      record.scopes = (body.scopes as string[] | undefined) ?? record.scopes
      return envelope(record)
    },
  },
  {
    method: 'DELETE',
    path: '/settings/integrations/:id',
    answer: (data, { params }) => {
      data.records = data.records.filter((record) => record.id !== params.id)
      return envelope(null)
    },
  },
  { method: 'POST', path: '/settings/integrations/:id/test', answer: (data, { params }) => (recordOf(data, params.id) ? envelope({ success: true }) : problem(404, 'Integration not found')) },
  {
    method: 'POST',
    path: '/settings/integrations/:id/rotate-key',
    answer: (data, { params }) => {
      const record = recordOf(data, params.id)
      if (!record) return problem(404, 'Integration not found')
      const { prefix, key } = issue(data)
      record.apiKeyPrefix = prefix
      record.keyVersion += 1
      record.status = 'active'
      return envelope({ ...record, generatedApiKey: key })
    },
  },
]
