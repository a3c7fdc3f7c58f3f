// The settings document's catalogue as the settings page shows it.

export interface SettingDescription {
  key?: string
  group?: string
  section?: string
  label?: string
  description?: string
  type?: string
  options?: { label: string; value: number | string }[]
  [member: string]: unknown
}

export interface SettingGroup {
  key?: string
  label?: string
  settings?: SettingDescription[]
}

export interface SettingsDocument {
  config?: Record<string, unknown>
  currency?: { code?: string; symbol?: string; decimalPlaces?: unknown }
  settingGroups?: SettingGroup[]
  offlineSales?: { installedAppDurationMinutes?: number; validationWindowMinutes?: number }
  browserAccess?: { enableBrowserAccess?: boolean }
  baseUrls?: { appDownload?: string }
  [member: string]: unknown
}

export const HiddenSettingKeys = ['syncBatchSize', 'syncTranxCount', 'autoTransferToOutlets']

const hoursLabel = (hours: number): string => `GMT${hours >= 0 ? '+' : '-'}${String(Math.abs(hours)).padStart(2, '0')}:00`

const TimezoneOptions = Array.from({ length: 27 }, (_, i) => i - 12).map((hours) => ({ label: hoursLabel(hours), value: hours }))

const placed = (name: string): SettingDescription => ({ group: name, section: name })

const Overrides: Readonly<Record<string, SettingDescription>> = {
  disablePOSExtraDetails: {
    ...placed('Payments'),
    label: 'Disable extra details for non-cash payments',
    description: 'Do not require supplementary payment references for POS/card and bank-transfer payments.',
  },
  enableBankPaymentControl: placed('Payments'),
  enableRoomDowngrade: placed('Hotel'),
  enableRoomTypeChange: placed('Hotel'),
  orderPeriod: placed('Inventory'),
  timezone: { type: 'select', options: TimezoneOptions },
}

export const toGroupKey = (label: string): string => label.toLowerCase().replace(/[^a-z0-9]/g, '')

function regroup(groups: SettingGroup[]): SettingGroup[] {
  const byKey = new Map<string, Required<SettingGroup>>()
  for (const group of groups) {
    for (const setting of group.settings ?? []) {
      if (!setting.key || HiddenSettingKeys.includes(setting.key)) continue
      const merged = { ...setting, ...Overrides[setting.key] }
      const label = merged.group || group.label || 'General'
      const key = toGroupKey(label)
      const target = byKey.get(key) ?? { key, label, settings: [] }
      target.settings.push(merged)
      byKey.set(key, target)
    }
  }
  return [...byKey.values()]
}

export function normalizeSettingsCatalog<T>(document: T): T {
  if (typeof document !== 'object' || document === null || Array.isArray(document)) return document
  const source = document as SettingsDocument
  const config = Object.fromEntries(Object.entries(source.config ?? {}).filter(([key]) => !HiddenSettingKeys.includes(key)))
  const copy: SettingsDocument = { ...source, config }
  if (Array.isArray(source.settingGroups)) copy.settingGroups = regroup(source.settingGroups)
  return copy as T
}
