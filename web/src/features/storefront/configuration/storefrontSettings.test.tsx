import { describe, expect, it } from 'vitest'
import { fireEvent, render, screen, within } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { http, HttpResponse } from 'msw'
import { useToasts } from '../../../kit/toastStore.ts'
import { settings } from '../../../platform/config/settings.ts'
import { fakeRoutes, service, serveFakeService } from '../../../test/service.ts'
import { storefrontData, storefrontRoutes } from '../fakeRoutes.ts'
import { StorefrontSettingsScreen } from './StorefrontSettingsScreen.tsx'
import { readAs } from '../../../test/isolation.ts'

serveFakeService()

function Toasts() {
  return <ul aria-label="Toasts">{useToasts().map((toast) => <li key={toast.id}>{toast.message}</li>)}</ul>
}

const refused = (method: 'get' | 'put', path: string) => http[method](`${settings.apiBaseUrl}${path}`, () => HttpResponse.json({ status: 503 }, { status: 503 }))

function show({ failing = false } = {}) {
  const data = storefrontData()
  service.use(fakeRoutes(storefrontRoutes, data))
  if (failing) service.use(refused('get', '/settings/brisklane/config'))
  render(
    <QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}>
      <StorefrontSettingsScreen />
      <Toasts />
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
    // The service said nothing of its own: the screen's words, no status.
    expect(await screen.findByText('Could not load the storefront settings. Nothing can be saved until they load.')).toBeTruthy()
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

describe('the fulfilment save', () => {
  it('offers no save when the delivery settings failed to load', async () => {
    show()
    service.use(refused('get', '/settings/brisklane/logistics'))
    open('Fulfilment')
    expect(await screen.findByText(/Could not load the delivery settings/)).toBeTruthy()
    expect(screen.queryByRole('button', { name: 'Save' })).toBeNull()
  })

  it.each([
    ['the delivery settings refused: nothing more is sent', 'put', '/settings/brisklane/logistics', 'Failed to save logistics settings', 0, 0],
    ['the preferences refused after the delivery settings', 'put', '/settings/brisklane/config', 'Logistics saved, but fulfilment preferences failed to save', 1, 0],
    ['both saved', null, '', 'Logistics settings saved', 1, 1],
  ] as const)('%s', async (_case, method, path, text, logisticsWrites, configWrites) => {
    const data = show()
    if (method !== null) service.use(refused(method, path))
    open('Fulfilment')
    fireEvent.change(await screen.findByDisplayValue('2500'), { target: { value: 'abc' } })
    fireEvent.click(screen.getByRole('button', { name: readAs('Move Lekki Back Room up') }))
    fireEvent.click(screen.getByRole('button', { name: 'Save' }))
    expect(await screen.findByText(text)).toBeTruthy()
    expect(data.storefrontConfig.logisticsWrites).toHaveLength(logisticsWrites)
    expect(data.storefrontConfig.configWrites).toHaveLength(configWrites)
    if (logisticsWrites === 1) expect(data.storefrontConfig.logisticsWrites[0]).toMatchObject({ method: 'manual', pickupLatitude: 6.43, pickupOutletIds: [1], doorstepRegions: [{ name: 'Lagos Island', cost: 0 }] })
    if (configWrites === 1) expect(data.storefrontConfig.configWrites[0]).toMatchObject({ tagline: 'Hot food, fast', storefrontTheme: 'harvest', fulfillmentPreferences: [{ outletId: 1, storeIds: [12, 11] }] })
  })
})

describe('a park delivery region', () => {
  it("takes its origin's latitude and longitude, and lists an area's cost as money", async () => {
    const data = show()
    open('Fulfilment')
    const park = await screen.findByRole('group', { name: 'Park delivery regions' })
    fireEvent.click(within(park).getByRole('button', { name: 'Add region' }))
    const region = within(park).getByRole('group', { name: 'Park delivery regions: Region 1' })
    fireEvent.change(within(region).getByLabelText('Region'), { target: { value: 'Ibadan' } })
    fireEvent.change(within(park).getByLabelText('Origin latitude'), { target: { value: '6.5244' } })
    fireEvent.change(within(park).getByLabelText('Origin longitude'), { target: { value: '3.3792' } })
    fireEvent.click(within(park).getByRole('button', { name: 'Add area' }))
    fireEvent.change(within(park).getByLabelText('Area'), { target: { value: 'Dugbe' } })
    fireEvent.change(within(park).getByLabelText('Cost (₦)'), { target: { value: '12500' } })
    expect(within(park).getByText('₦12,500')).toBeTruthy()
    fireEvent.click(screen.getByRole('button', { name: 'Save' }))
    expect(await screen.findByText('Logistics settings saved')).toBeTruthy()
    expect(data.storefrontConfig.logisticsWrites[0]).toMatchObject({ regions: [{ name: 'Ibadan', originatingLatitude: 6.5244, originatingLongitude: 3.3792, areas: [{ name: 'Dugbe', cost: 12500 }] }] })
  })
})

describe('the storefront pictures checked before upload', () => {
  const png = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]
  const bytes = (head: readonly number[], size = head.length) => {
    const all = new Uint8Array(size)
    all.set(head)
    return all
  }
  it.each([
    ['a program as the logo', 'Branding', 'Storefront logo', new File([bytes([0x7f, 0x45, 0x4c, 0x46, 2, 1, 1, 0])], 'logo.png', { type: 'image/png' }), 'Choose a PNG, JPEG or WebP picture'],
    ['an HTML page as the banner', 'Shop', 'Banner image', new File(['<html><script>alert(1)</script>'], 'banner.html', { type: 'text/html' }), 'Choose a PNG, JPEG or WebP picture'],
    ['a 30 MB picture as the banner', 'Shop', 'Banner image', new File([bytes(png, 30_000_000)], 'banner.png', { type: 'image/png' }), 'Pictures must be 5 MB or smaller'],
  ])('refuses %s, sending nothing', async (_case, tab, label, file, message) => {
    const uploads: string[] = []
    service.events.on('request:start', ({ request }) => { if (request.url.endsWith('/assets/upload')) uploads.push(request.url) })
    show()
    open(tab)
    fireEvent.change(await screen.findByLabelText(label), { target: { files: [file] } })
    expect(await screen.findByText(message)).toBeTruthy()
    expect(uploads).toEqual([])
    service.events.removeAllListeners()
  })

  it('uploads a PNG logo', async () => {
    show()
    open('Branding')
    fireEvent.change(await screen.findByLabelText('Storefront logo'), { target: { files: [new File([bytes(png, 64)], 'logo.png', { type: 'image/png' })] } })
    expect(await screen.findByText('Logo uploaded')).toBeTruthy()
  })
})
