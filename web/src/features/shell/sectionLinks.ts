import { BarChart3, Boxes, LayoutDashboard, Settings2, ShoppingCart, type LucideIcon } from 'lucide-react'

export interface SectionLink {
  label: string
  to: string
  permission: string | null
  Icon: LucideIcon
  also?: readonly string[]
}

// The dashboard and the four sections, as the sidebar and the mobile menu sheet offer them.
export const SectionLinks: readonly SectionLink[] = [
  { label: 'Dashboard', to: '/', permission: null, Icon: LayoutDashboard },
  { label: 'Administrative', to: '/administrative', permission: 'settings.view', Icon: Settings2, also: ['/support/maintenance', '/support/security-audit'] },
  { label: 'Operations', to: '/operations', permission: 'inventory.view', Icon: Boxes },
  { label: 'Sales', to: '/sales', permission: 'sales.view', Icon: ShoppingCart },
  { label: 'Reporting', to: '/reporting', permission: 'reports.view', Icon: BarChart3 },
]

export function isActive(path: string, link: SectionLink): boolean {
  if (link.to === '/') return path === '/'
  return path.startsWith(link.to) || (link.also ?? []).some((prefix) => path.startsWith(prefix))
}
