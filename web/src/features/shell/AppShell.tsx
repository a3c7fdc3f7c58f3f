import { useCallback, type ReactNode } from 'react'
import { Outlet } from 'react-router-dom'
import { ToastContainer } from '../../kit/Toast.tsx'
import { dismissToast, useToasts } from '../../kit/toastStore.ts'
import { useIdleSignOut } from '../../platform/auth/useIdleSignOut.ts'
import { useAuth } from '../../platform/auth/useAuth.ts'
import { BusinessContext } from '../../platform/api/requestIdentity.ts'
import { useSettings } from '../../platform/settings/useSettings.ts'
import { ClientVersion } from '../../platform/version/versionState.ts'
import { OfficePrinterDialog } from '../../shared/printing/OfficePrinterDialog.tsx'
import { Header } from './Header.tsx'
import { MobileBottomBar } from './MobileBottomBar.tsx'
import { Sidebar } from './Sidebar.tsx'
import { useNotificationHub } from './useNotificationHub.ts'

function StatusBar() {
  const outlet = BusinessContext.getCurrentOutletName()
  return outlet ? <footer className="status-bar"><bdi>{outlet}</bdi>{` | App v${ClientVersion}`}</footer> : null
}

export function AppShell({ headerMenuItems }: { headerMenuItems?: ReactNode }) {
  const { isLoggedIn, logout } = useAuth()
  const { getSetting } = useSettings()
  const onIdle = useCallback(() => {
    void logout({ idle: true })
  }, [logout])
  useIdleSignOut(isLoggedIn, Number(getSetting('authTimeout') ?? 0), onIdle)
  useNotificationHub()
  const toasts = useToasts()
  return (
    <div className="app-shell">
      <Sidebar />
      <div className="app-main">
        <Header menuItems={headerMenuItems} />
        <main className="app-content">
          <Outlet />
        </main>
        <StatusBar />
      </div>
      <MobileBottomBar />
      <ToastContainer toasts={toasts} onDismiss={dismissToast} />
      <OfficePrinterDialog />
    </div>
  )
}
