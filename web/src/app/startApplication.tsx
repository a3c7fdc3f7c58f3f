import { StrictMode } from 'react'
import { createRoot } from 'react-dom/client'
import { QueryClientProvider, type QueryClient } from '@tanstack/react-query'
import { DeepLinkRouter } from '../features/updates/deepLinkRouter.ts'
import { AppRoot, type PageFrame } from './AppRoot.tsx'
import { wireOfflineSales } from './offlineSalesWiring.ts'
import { showStartupFailure } from './startupFailure.ts'
import { StartupSessionGuard } from './startupSessionGuard.ts'

export type { PageFrame }

export const RootMissingText = 'Root element not found'

async function render(queryClient: QueryClient, Frame?: PageFrame): Promise<void> {
  await StartupSessionGuard.prepareForStartup()
  DeepLinkRouter.initialize()
  wireOfflineSales()
  const root = document.getElementById('root')
  if (!root) throw new Error(RootMissingText)
  createRoot(root).render(
    <StrictMode>
      <QueryClientProvider client={queryClient}>
        <AppRoot Frame={Frame} />
      </QueryClientProvider>
    </StrictMode>,
  )
}

export async function startApplication(queryClient: QueryClient, Frame?: PageFrame): Promise<void> {
  try {
    await render(queryClient, Frame)
  } catch (error) {
    console.error('💥 Failed to initialize app:', error)
    const root = document.getElementById('root')
    if (root) showStartupFailure(root, error)
  }
}
