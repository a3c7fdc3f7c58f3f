import { meetsRule, RoleRules } from '../../platform/auth/roles.ts'
import type { SectionId } from '../../shared/menu/sections.ts'
import type { MenuEntry, MenuGroups } from './menuRecords.ts'
import { emptyMenuGroups } from './menuTransform.ts'

const builtIn = (title: string, description: string, url?: string, hostOnly = false): MenuEntry => ({
  id: `builtin-${title}`,
  title,
  description,
  icon: 'menu',
  url,
  accessRequired: 'general.view',
  isEnabled: true,
  sortOrder: 0,
  hostOnly,
})

const Fallback = [
  builtIn('User Management', 'Manage users and permissions'),
  builtIn('System Settings', 'Configure system preferences'),
  builtIn('Company Profile', 'Update company information'),
  builtIn('Security Settings', 'Manage security policies'),
  builtIn('Backup & Restore', 'Data backup and recovery'),
  builtIn('Audit Logs', 'View system activity logs'),
]

const HostEntries = [
  builtIn('Host support', 'Database maintenance, packaged scripts and support activity', '/support/maintenance', true),
  builtIn('Security audit', 'Review security events and support activity', '/support/security-audit', true),
]

const IntegrationTests = builtIn('Integration Tests',
  'Run the backend end-to-end scenario suite against the dev database',
  '/administrative/system/integration-tests',
)

const StaffLogs = builtIn('Staff Logs', 'Manage staff activity logs and log categories', '/operations/staff/logs')

const Aliases = new Set(['Transfer to stores', 'Transfer to Stores', 'Store Transfer', 'Outlet Transfer', 'Receive Transfer', 'Receive Stocks'])

export const shownTitle = (title: string): string => (Aliases.has(title) ? 'Stock Transfer' : title)

export interface HomeContext {
  menu: MenuGroups | null
  isHost: boolean
  integrationTests: boolean
  hasRole: (role: number) => boolean
  hasAccess: (permission: string) => boolean
}

// The entries of one section's home page: the service's, then the built-in
// ones whose title is not yet present, one per shown title, sorted.
export function homeEntries(section: SectionId, context: HomeContext): MenuEntry[] {
  const sent = (context.menu ?? emptyMenuGroups())[section]
  const extra: MenuEntry[] = []
  if (section === 'administrative') {
    if (!context.menu) extra.push(...Fallback)
    extra.push(...HostEntries)
    if (context.integrationTests) extra.push(IntegrationTests)
  }
  if (section === 'operations' && meetsRule(RoleRules.staffLogs, context.hasRole)) extra.push(StaffLogs)
  const merged = [...sent, ...extra.filter((entry) => !sent.some((present) => present.title === entry.title))]
  const seen = new Set<string>()
  return merged
    .filter((entry) => (!entry.hostOnly || context.isHost) && context.hasAccess(entry.accessRequired))
    .map((entry) => ({ ...entry, title: shownTitle(entry.title) }))
    .filter((entry) => !seen.has(entry.title) && Boolean(seen.add(entry.title)))
    .sort((a, b) => a.title.localeCompare(b.title, undefined, { sensitivity: 'base', numeric: true }))
}

// The entries a typed search shows: those whose title or description holds it, in any case.
export function searchEntries(entries: readonly MenuEntry[], query: string): MenuEntry[] {
  const wanted = query.toLowerCase()
  return entries.filter((entry) => wanted === '' || `${entry.title}\n${entry.description}`.toLowerCase().includes(wanted))
}
