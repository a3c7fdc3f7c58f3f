import { StrictMode } from 'react'
import { createRoot } from 'react-dom/client'
import { QueryClientProvider, type QueryClient } from '@tanstack/react-query'
import { DeepLinkRouter } from '../features/updates/deepLinkRouter.ts'
import { AppRoot } from './AppRoot.tsx'
import { exposeJourneyHandles } from '../journey/journeyHandles.ts'
import { wireOfflineSales } from './offlineSalesWiring.ts'
import { showStartupFailure } from './startupFailure.ts'
import { StartupSessionGuard } from './startupSessionGuard.ts'

export const RootMissingText = 'Root element not found'

async function render(queryClient: QueryClient): Promise<void> {
  await StartupSessionGuard.prepareForStartup()
  DeepLinkRouter.initialize()
  wireOfflineSales()
  exposeJourneyHandles()
  const root = document.getElementById('root')
  if (!root) throw new Error(RootMissingText)
  createRoot(root).render(
    <StrictMode>
      <QueryClientProvider client={queryClient}>
        <AppRoot />
      </QueryClientProvider>
    </StrictMode>,
  )
}

export async function startApplication(queryClient: QueryClient): Promise<void> {
  try {
    await render(queryClient)
  } catch (error) {
    console.error('💥 Failed to initialize app:', error)
    const root = document.getElementById('root')
    if (root) showStartupFailure(root, error)
  }
}
