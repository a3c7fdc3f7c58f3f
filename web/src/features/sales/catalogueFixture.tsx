import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import type { ReactNode } from 'react'
import { afterEach, beforeEach } from 'vitest'
import { BusinessContext } from '../../platform/api/requestIdentity.ts'
import { SettingsService } from '../../platform/settings/settingsService.ts'
import { clearProductCache } from './catalogueCache.ts'
import { serveSalesFake } from './fakeService/serveSalesFake.ts'
import { forgetCurrentStore, setCurrentStore } from './selections.ts'

// Tests of the catalogue: the sales fake, store 1 of business "acme" with an
// empty local catalogue, and a fresh query cache for each case.
export function catalogueFixture() {
  const fake = serveSalesFake()
  let client = new QueryClient()
  beforeEach(async () => {
    client = new QueryClient()
    BusinessContext.setCurrentTenant('acme')
    BusinessContext.setCurrentOutletId(1)
    SettingsService.cacheSettings({ config: {} })
    setCurrentStore({ id: 1 })
    await clearProductCache()
  })
  afterEach(() => {
    forgetCurrentStore()
    BusinessContext.clearCurrentState()
  })
  return {
    fake,
    retail: () => fake().requests.filter((request) => request.route === 'GET /sales/retail'),
    client: () => client,
    wrapper: ({ children }: { children: ReactNode }) => <QueryClientProvider client={client}>{children}</QueryClientProvider>,
  }
}
