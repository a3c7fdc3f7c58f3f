import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { useState, type ReactNode } from 'react'
import { DashboardScreen } from '../features/dashboard/DashboardScreen.tsx'
import { DeviceManagementScreen } from '../features/devices/DeviceManagementScreen.tsx'
import { HostSupportPage } from '../features/support/HostSupportPage.tsx'
import { SupportDiagnosticsDialog } from '../features/support/SupportDiagnosticsDialog.tsx'
import { BusinessContext } from '../platform/api/requestIdentity.ts'
import { BrowserAccessGate } from '../features/updates/BrowserAccessGate.tsx'
import { setPendingSalesQueue } from '../shared/pendingSales/pendingSalesQueue.ts'

// The journey build mounts one screen, named by the "screen" query parameter,
// until the application's routes reach them.
const Screens: Readonly<Record<string, () => ReactNode>> = {
  'support-diagnostics': () => <SupportDiagnosticsDialog open onClose={() => undefined} />,
  devices: () => <DeviceManagementScreen canDeregister />,
  dashboard: () => <DashboardScreen firstName="Ada" showOverview menuSections={[]} navigate={() => undefined} />,
  'app-required': () => <BrowserAccessGate access={{ loading: false, enableBrowserAccess: false }}>{null}</BrowserAccessGate>,
  // The offline queue reads as holding one sale, until the queue itself exists.
  'pending-sale': () => {
    setPendingSalesQueue({ syncAll: () => Promise.resolve(), refreshSummary: () => Promise.resolve({ deviceCount: 1 }) })
    return null
  },
  'host-support': () => {
    BusinessContext.setCurrentTenant('journey-business')
    return <HostSupportPage embedded />
  },
  'browser-allowed': () => <BrowserAccessGate access={{ loading: false, enableBrowserAccess: true }}>{null}</BrowserAccessGate>,
}

function screenName(): string | null {
  if (import.meta.env.MODE !== 'journey') return null
  const name = new URLSearchParams(window.location.search).get('screen')
  return name !== null && name in Screens ? name : null
}

// The named screen in the journey build, else the application.
export function JourneyScreen({ children }: { children: ReactNode }) {
  const [client] = useState(() => new QueryClient({ defaultOptions: { queries: { retry: false } } }))
  const name = screenName()
  if (name === null) return children
  return <QueryClientProvider client={client}>{Screens[name]()}</QueryClientProvider>
}
