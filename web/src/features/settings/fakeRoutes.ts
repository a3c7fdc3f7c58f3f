import { envelope, problem, type FakeRoute } from '../../test/fakeRoute.ts'

// The settings service of the fake business service: a catalogue whose writes
// take effect, keys whose writes fail, and one outlet's overrides.
export interface SettingsFakeData {
  settingsDocument: {
    config: Record<string, unknown>
    currency: { code: string; symbol: string; decimalPlaces: number }
    settingGroups: { key: string; label: string; settings: Record<string, unknown>[] }[]
  }
  failingSettingKeys: Set<string>
  failingOfflineMode: { on: boolean }
  outletSettings: { defaults: Record<string, unknown>; overrides: Record<string, unknown>; options: Record<string, { id: number; description: string }[]> }
}

const setting = (key: string, label: string, type: string, value: unknown, extra: Record<string, unknown> = {}): Record<string, unknown> => ({
  key,
  label,
  type,
  value,
  description: '',
  ...extra,
})

export function settingsFakeData(): SettingsFakeData {
  const groups = [
    {
      key: 'sales',
      label: 'Sales',
      settings: [
        setting('allowNegative', 'Allow negative stock', 'boolean', false, { description: 'Sell items whose stock is below zero.', order: 1 }),
        setting('hideSalesQuantity', 'Hide sales quantities', 'boolean', false, { order: 2 }),
        setting('maxDiscountPercent', 'Maximum discount (%)', 'decimal', 10, { min: 0, max: 100, order: 3 }),
        setting('salesPaymentModes', 'Payment modes at the till', 'multiselect', '1,3', {
          options: [
            { value: 1, label: 'Cash' },
            { value: 2, label: 'Card' },
            { value: 3, label: 'Transfer' },
          ],
          order: 4,
        }),
        setting('applyAutoDiscount', 'Apply automatic discounts', 'boolean', true),
      ],
    },
    {
      key: 'inventory',
      label: 'Inventory',
      settings: [setting('orderPeriod', 'Order period (days)', 'number', 14, { min: 1, step: 1 })],
    },
    {
      key: 'hotel',
      label: 'Hotel',
      settings: [
        setting('cleanChecklist', 'Cleaning checklist', 'text', 'Beds|Towels|Floor'),
        setting('checkoutHour', 'Checkout hour', 'select', 12, {
          options: [
            { value: 11, label: '11:00' },
            { value: 12, label: '12:00' },
          ],
        }),
      ],
    },
    {
      key: 'browseroffline',
      label: 'Browser/Offline',
      settings: [
        setting('enableBrowserAccess', 'Enable Browser Access', 'boolean', true, { requiresRestart: true }),
        setting('enableSalesInBrowser', 'Enable Sales in Browser', 'boolean', true, { requiresRestart: true }),
        setting('enableAsyncMode', 'Enable Async Sales', 'boolean', false, { requiresRestart: true }),
      ],
    },
  ]
  const config: Record<string, unknown> = { companyName: 'Acme Foods', authTimeout: 0, taxRate: 7.5, offlineSalesMode: 1 }
  for (const entry of groups.flatMap((group) => group.settings)) config[String(entry.key)] = entry.value
  return {
    settingsDocument: { config, currency: { code: 'NGN', symbol: '₦', decimalPlaces: 2 }, settingGroups: groups },
    failingSettingKeys: new Set(),
    failingOfflineMode: { on: false },
    outletSettings: {
      defaults: { companyName: 'Acme Foods', timezone: 1, defaultReceipt: 1, enableWaybill: false, defaultProfile: 0, defaultDepartments: '' },
      overrides: { outletId: 5, companyName: null, timezone: null, defaultReceipt: 2, enableWaybill: null, defaultProfile: null, defaultDepartments: null },
      options: {
        profiles: [{ id: 1, description: 'Retail' }],
        promotions: [],
        departments: [
          { id: 1, description: 'Grocery' },
          { id: 2, description: 'Bakery' },
        ],
      },
    },
  }
}

function store(data: SettingsFakeData, key: string, value: unknown): void {
  data.settingsDocument.config[key] = value
  for (const entry of data.settingsDocument.settingGroups.flatMap((group) => group.settings)) {
    if (entry.key === key) entry.value = value
  }
}

export const settingsRoutes: FakeRoute<SettingsFakeData>[] = [
  { method: 'GET', path: '/settings', answer: (data) => envelope(data.settingsDocument) },
  { method: 'GET', path: '/settings/bootstrap', answer: (data) => envelope({ ...data.settingsDocument, settingGroups: [] }) },
  {
    method: 'PATCH',
    path: '/settings/config',
    answer: (data, { body }) => {
      const values = (body.values ?? {}) as Record<string, unknown>
      if (Object.keys(values).some((key) => data.failingSettingKeys.has(key))) return problem(500, 'Settings store unavailable')
      for (const [key, value] of Object.entries(values)) store(data, key, value)
      return envelope(data.settingsDocument)
    },
  },
  {
    method: 'PATCH',
    path: '/settings/offline-sales-mode',
    answer: (data, { body }) => {
      if (data.failingOfflineMode.on) return problem(500, 'Settings store unavailable')
      data.settingsDocument.config.offlineSalesMode = body.offlineSalesMode
      return envelope(data.settingsDocument)
    },
  },
  { method: 'GET', path: '/settings/outlet', answer: (data) => envelope(data.outletSettings) },
  {
    method: 'PUT',
    path: '/settings/outlet',
    answer: (data, { body }) => {
      data.outletSettings.overrides = { ...body }
      return envelope(data.outletSettings)
    },
  },
]
