import type { ReactNode } from 'react'
import { useNavigate } from 'react-router-dom'
import { DashboardScreen } from '../features/dashboard/DashboardScreen.tsx'
import { DeviceManagementScreen } from '../features/devices/DeviceManagementScreen.tsx'
import { cachedMenu } from '../features/shell/menuService.ts'
import { HostSupportPage } from '../features/support/HostSupportPage.tsx'
import { BrowserAccessGate, type BrowserAccessSettings } from '../features/updates/BrowserAccessGate.tsx'
import { useAuth } from '../platform/auth/useAuth.ts'
import { useSettings } from '../platform/settings/useSettings.ts'

// The platform screens on their routes, given what they need of the signed-in user.

const DeviceDeregistrationRole = 259
const DashboardOverviewRole = 231

export function DashboardRoute() {
  const { user, hasRole, isAdmin, isManager } = useAuth()
  const navigate = useNavigate()
  const menu = cachedMenu()
  const sections = menu ? Object.entries(menu).filter(([, entries]) => entries.length > 0).map(([section]) => section) : []
  return (
    <DashboardScreen
      firstName={user?.firstName}
      showOverview={isAdmin() || isManager() || hasRole(DashboardOverviewRole)}
      menuSections={sections}
      navigate={(path, state) => {
        navigate(path, { state })
      }}
    />
  )
}

export function DevicesRoute() {
  const { hasRole } = useAuth()
  return <DeviceManagementScreen canDeregister={hasRole(DeviceDeregistrationRole)} />
}

export function HostSupportRoute() {
  return <HostSupportPage embedded />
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
