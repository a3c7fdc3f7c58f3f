import { describe, expect, it } from 'vitest'
import { fireEvent, render, screen } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { http, HttpResponse } from 'msw'
import { settings } from '../../../platform/config/settings.ts'
import { fakeRoutes, service, serveFakeService } from '../../../test/service.ts'
import { storefrontData, storefrontRoutes } from '../fakeRoutes.ts'
import { StorefrontSettingsScreen } from './StorefrontSettingsScreen.tsx'

serveFakeService()

function show({ failing = false } = {}) {
  const data = storefrontData()
  service.use(fakeRoutes(storefrontRoutes, data))
  if (failing) service.use(http.get(`${settings.apiBaseUrl}/settings/brisklane/config`, () => HttpResponse.json({ status: 503, title: 'Unavailable' }, { status: 503 })))
  render(
    <QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}>
      <StorefrontSettingsScreen />
    </QueryClientProvider>,
  )
  return data
}

const open = (name: string) => {
  fireEvent.mouseDown(screen.getByRole('tab', { name }))
  fireEvent.click(screen.getByRole('tab', { name }))
}

// Each tab over the configuration, with what it shows once the document has loaded.
const DocumentTabs = [
  ['Site Settings', 'Product reviews (coming soon)'],
  ['Branding', 'Primary colour'],
  ['Payment', 'Account number'],
  ['Fulfilment', 'Doorstep delivery regions'],
  ['Shop', 'Most Popular'],
  ['Promo', 'Offer a promo code'],
  ['Pricing', 'Price across outlets'],
  ['Contact', 'Contact e-mail'],
  ['Pages', 'Preview: Privacy policy'],
  ['Notifications', 'Weekend Silence'],
] as const

describe('the storefront settings saved only from what loaded', () => {
  it.each(DocumentTabs)('%s offers no save after a failed load, and one after a good load', async (name, shown) => {
    const data = show({ failing: true })
    open(name)
    expect(await screen.findByText('Could not load the storefront settings (HTTP 503). Nothing can be saved until they load.')).toBeTruthy()
    expect(screen.queryByRole('button', { name: 'Save' })).toBeNull()
    expect(screen.queryByText(shown)).toBeNull()
    expect(data.storefrontConfig.configWrites).toEqual([])
    service.resetHandlers()
    service.use(fakeRoutes(storefrontRoutes, data))
    fireEvent.click(screen.getByRole('button', { name: 'Reload settings' }))
    expect(await screen.findByText(shown)).toBeTruthy()
    expect(await screen.findByRole('button', { name: 'Save' })).toBeTruthy()
  })
})
