import type { ReactNode } from 'react'
import { useNavigate } from 'react-router-dom'
import { DashboardScreen } from '../features/dashboard/screens.tsx'
import { cachedMenu } from '../features/shell/menuService.ts'
import { BrowserAccessGate, type BrowserAccessSettings } from '../features/updates/BrowserAccessGate.tsx'
import { meetsRule, RoleRules } from '../platform/auth/roles.ts'
import { useAuth } from '../platform/auth/useAuth.ts'
import { useSettings } from '../platform/settings/useSettings.ts'

// The dashboard on its route, given what it needs of the signed-in user and the menu.

export function DashboardRoute() {
  const { user, hasRole, isAdmin, isManager } = useAuth()
  const navigate = useNavigate()
  const menu = cachedMenu()
  const sections = menu ? Object.entries(menu).filter(([, entries]) => entries.length > 0).map(([section]) => section) : []
  return (
    <DashboardScreen
      firstName={user?.firstName}
      showOverview={isAdmin() || isManager() || meetsRule(RoleRules.dashboardOverview, hasRole)}
      menuSections={sections}
      navigate={(path, state) => {
        navigate(path, { state })
      }}
    />
  )
}

// The browser gate over the signed-in application, from the business settings.
export function BrowserAccessFromSettings({ children }: { children: ReactNode }) {
  const { apiSettings, loading } = useSettings()
  const access: BrowserAccessSettings = {
    loading: loading && apiSettings === null,
    enableBrowserAccess: apiSettings?.browserAccess?.enableBrowserAccess,
    appDownload: apiSettings?.baseUrls?.appDownload,
  }
  return <BrowserAccessGate access={access}>{children}</BrowserAccessGate>
}
