import type { SettingsDocument } from '../../platform/settings/settingsCatalog.ts'

export interface CatalogueOption {
  value: number | string
  label: string
}

export interface CatalogueSetting {
  key: string
  label: string
  description: string
  type: string
  value: unknown
  options: CatalogueOption[]
  min?: number
  max?: number
  step?: number | string
  section: string
  group: string
  subGroup: string
  order: number
  requiresRestart: boolean
}

export interface CatalogueGroup {
  key: string
  label: string
  settings: CatalogueSetting[]
}

export interface CatalogueSection {
  name: string
  settings: CatalogueSetting[]
}

export const BrowserOfflineLabel = 'Browser/Offline'
const NeverShown = ['applyautodiscount', 'loyaltyprogram']

const text = (value: unknown): string => (typeof value === 'string' ? value : '')
const numberOr = (value: unknown): number | undefined => (typeof value === 'number' && Number.isFinite(value) ? value : undefined)

function settingOf(raw: Record<string, unknown>, groupLabel: string): CatalogueSetting {
  const options = Array.isArray(raw.options) ? (raw.options as CatalogueOption[]) : []
  const step = raw.step
  return {
    key: text(raw.key),
    label: text(raw.label) || text(raw.key),
    description: text(raw.description),
    type: text(raw.type),
    value: raw.value,
    options,
    min: numberOr(raw.min),
    max: numberOr(raw.max),
    step: typeof step === 'number' || typeof step === 'string' ? step : undefined,
    section: text(raw.section),
    group: text(raw.group) || groupLabel,
    subGroup: text(raw.subGroup),
    order: numberOr(raw.order) ?? 0,
    requiresRestart: raw.requiresRestart === true,
  }
}

function fallbackGroup(document: SettingsDocument | null): CatalogueGroup {
  const config = document?.config ?? {}
  const flag = (key: string, label: string, description: string, value: unknown): CatalogueSetting =>
    settingOf({ key, label, description, type: 'boolean', value, requiresRestart: true }, BrowserOfflineLabel)
  return {
    key: 'browseroffline',
    label: BrowserOfflineLabel,
    settings: [
      flag('enableBrowserAccess', 'Enable Browser Access', 'Allow users to open Quillmar in a regular browser.', document?.browserAccess?.enableBrowserAccess ?? true),
      flag('enableSalesInBrowser', 'Enable Sales in Browser', 'Allow sales pages from regular browsers.', config.enableSalesInBrowser ?? true),
      flag('enableAsyncMode', 'Enable Async Sales', 'Save completed sales locally first and submit them in the background.', config.enableAsyncMode ?? false),
    ],
  }
}

// The catalogue the page edits: the service's groups, or the browser and
// offline switches when it delivers none; some keys are never shown.
export function catalogueGroups(document: SettingsDocument | null): CatalogueGroup[] {
  const delivered = document?.settingGroups ?? []
  if (delivered.length === 0) return [fallbackGroup(document)]
  return delivered.map((group) => {
    const label = group.label ?? group.key ?? 'General'
    return {
      key: group.key ?? label,
      label,
      settings: (group.settings ?? [])
        .map((raw) => settingOf(raw, label))
        .filter((setting) => setting.key !== '' && !NeverShown.includes(setting.key.toLowerCase())),
    }
  })
}

export const allSettings = (groups: readonly CatalogueGroup[]): CatalogueSetting[] => groups.flatMap((group) => group.settings)

const sectionOf = (setting: CatalogueSetting): string => setting.section || setting.group || 'General'

const byOrderThenLabel = (a: CatalogueSetting, b: CatalogueSetting): number => a.order - b.order || a.label.localeCompare(b.label)

// The catalogue by section, sorted by name; "Browser/Offline" is no section of its own.
export function catalogueSections(groups: readonly CatalogueGroup[]): CatalogueSection[] {
  const sections = new Map<string, CatalogueSetting[]>()
  for (const setting of allSettings(groups)) {
    const name = sectionOf(setting)
    if (name === BrowserOfflineLabel) continue
    sections.set(name, [...(sections.get(name) ?? []), setting])
  }
  return [...sections.entries()]
    .map(([name, settings]) => ({ name, settings: settings.sort(byOrderThenLabel) }))
    .sort((a, b) => a.name.localeCompare(b.name))
}

// A section's settings under their sub-group, else group, else the section.
export function subGroupsOf(section: CatalogueSection): { heading: string; settings: CatalogueSetting[] }[] {
  const headings = new Map<string, CatalogueSetting[]>()
  for (const setting of section.settings) {
    const heading = setting.subGroup || setting.group || section.name
    headings.set(heading, [...(headings.get(heading) ?? []), setting])
  }
  return [...headings.entries()].map(([heading, settings]) => ({ heading, settings }))
}

export function searchCatalogue(groups: readonly CatalogueGroup[], search: string): CatalogueSetting[] {
  const needle = search.trim().toLowerCase()
  return allSettings(groups).filter((setting) =>
    [setting.label, setting.key, setting.section, setting.group, setting.subGroup, setting.description].some((field) =>
      field.toLowerCase().includes(needle),
    ),
  )
}

export const findSetting = (groups: readonly CatalogueGroup[], key: string): CatalogueSetting | undefined =>
  allSettings(groups).find((setting) => setting.key === key)

export interface OfflineSalesMode {
  value: number
  label: string
  description: string
}

export const OfflineSalesModes: readonly OfflineSalesMode[] = [
  { value: 0, label: 'Disabled', description: 'Offline sales are not allowed. Sales require a live backend connection.' },
  { value: 1, label: 'Installed app only', description: 'Offline sales are allowed only from the Quillmar installed app.' },
  { value: 2, label: 'Browser and installed app', description: 'Offline sales are allowed from both browser and installed app clients.' },
]

export function currentOfflineSalesMode(document: SettingsDocument | null): number {
  const mode = document?.config?.offlineSalesMode
  return typeof mode === 'number' ? mode : 1
}
