import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { useState, type ReactNode } from 'react'
import { accountJourneyScreens } from '../features/accounts/journeyScreens.tsx'
import { dashboardJourneyScreens } from '../features/dashboard/journeyScreens.tsx'
import { deviceJourneyScreens } from '../features/devices/journeyScreens.tsx'
import { posPanelJourneyScreens } from '../features/sales/panels/journeyScreens.tsx'
import { documentJourneyScreens } from '../features/sales/documents/journeyScreens.tsx'
import { supportJourneyScreens } from '../features/support/journeyScreens.tsx'
import { updateJourneyScreens } from '../features/updates/journeyScreens.tsx'
import { approvalJourneyScreens } from '../features/approvals/journeyScreens.tsx'
import { discountJourneyScreens } from '../features/sales/discounts/journeyScreens.tsx'

// The journey build mounts one screen, named by the "screen" query parameter;
// each area names the screens it offers.
const Screens: Readonly<Record<string, () => ReactNode>> = {
  ...supportJourneyScreens,
  ...deviceJourneyScreens,
  ...dashboardJourneyScreens,
  ...updateJourneyScreens,
  ...approvalJourneyScreens,
  ...discountJourneyScreens,
  ...posPanelJourneyScreens,
  ...documentJourneyScreens,
  ...accountJourneyScreens,
}

function screenName(): string | null {
  const name = new URLSearchParams(window.location.search).get('screen')
  return name !== null && name in Screens ? name : null
}

// The named screen, else the application.
export function JourneyScreen({ children }: { children: ReactNode }) {
  const [client] = useState(() => new QueryClient({ defaultOptions: { queries: { retry: false } } }))
  const name = screenName()
  if (name === null) return children
  return <QueryClientProvider client={client}>{Screens[name]()}</QueryClientProvider>
}
