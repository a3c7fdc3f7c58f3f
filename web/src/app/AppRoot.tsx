import { Fragment, useEffect, type ComponentType, type ReactNode } from 'react'
import { BrowserRouter } from 'react-router-dom'
import { SetupGate } from '../features/setup/SetupGate.tsx'
import { SignInGate } from '../features/signIn/SignInGate.tsx'
import { AuthProvider } from '../shared/session/AuthProvider.tsx'
import { SettingsProvider } from '../platform/settings/SettingsContext.tsx'
import { ThemeProvider } from '../platform/settings/ThemeProvider.tsx'
import { checkStartupVersion } from '../platform/version/startupVersionCheck.ts'
import { VersionService } from '../platform/version/versionService.ts'
import { AppRoutes } from './AppRoutes.tsx'
import { BrowserAccessFromSettings } from './platformScreenRoutes.tsx'
import { ErrorBoundary } from './ErrorBoundary.tsx'
import { ForgetDataOnSignOut } from './ForgetDataOnSignOut.tsx'
import { ReleaseStatusBanner } from '../features/updates/ReleaseStatusBanner.tsx'
import { ZoomKeyboardHandler } from '../features/updates/ZoomKeyboardHandler.tsx'
import { SupportDiagnosticsDialog } from '../features/support/screens.tsx'
import { SupportConsoleDialog } from './SupportConsoleDialog.tsx'
import { PublicScreens } from './PublicScreens.tsx'
import { CloseGuard } from '../shared/offlineSales/CloseGuard.tsx'
import { PageDialogs } from '../kit/PageDialogs.tsx'
import { DownloadNotices } from '../shared/downloads/DownloadNotices.tsx'
import { OfflineSyncProvider } from '../shared/offlineSales/OfflineSyncProvider.tsx'
import { NotificationProvider } from '../shared/notifications/NotificationProvider.tsx'
import { InventoryCatchUpProvider } from '../features/sales/InventoryCatchUpProvider.tsx'
import { PriceLevelProvider } from '../features/sales/PriceLevelProvider.tsx'

// What the page renders inside; the journey build's frame may show one screen instead.
export type PageFrame = ComponentType<{ children: ReactNode }>

// Set-up, then sign-in, then the application shell.
export function AppRoot({ Frame = Fragment }: { Frame?: PageFrame }) {
  useEffect(() => {
    void VersionService.initializeNativeInfo().then(checkStartupVersion)
  }, [])
  return (
    <ErrorBoundary>
      <CloseGuard />
      <PageDialogs />
      <DownloadNotices />
      <ZoomKeyboardHandler />
      <ReleaseStatusBanner />
      <Frame>
      <BrowserRouter>
        <PublicScreens>
        <SetupGate SupportConsole={SupportConsoleDialog}>
          <AuthProvider>
            <ForgetDataOnSignOut />
            <OfflineSyncProvider>
            <ThemeProvider>
              <SettingsProvider>
                <NotificationProvider>
                <SignInGate DiagnosticsDialog={SupportDiagnosticsDialog} SupportConsole={SupportConsoleDialog}>
                  <PriceLevelProvider>
                  <InventoryCatchUpProvider>
                  <BrowserAccessFromSettings>
                    <AppRoutes />
                  </BrowserAccessFromSettings>
                  </InventoryCatchUpProvider>
                  </PriceLevelProvider>
                </SignInGate>
                </NotificationProvider>
              </SettingsProvider>
            </ThemeProvider>
            </OfflineSyncProvider>
          </AuthProvider>
        </SetupGate>
        </PublicScreens>
      </BrowserRouter>
      </Frame>
    </ErrorBoundary>
  )
}
