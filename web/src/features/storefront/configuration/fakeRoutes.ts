import { envelope, problem, type FakeRoute } from '../../../test/fakeRoute.ts'

// The storefront's configuration as the fake business service keeps it, and
// every whole-document write it received, in order.
export interface StorefrontConfigData {
  storefrontConfig: {
    document: Record<string, unknown>
    logistics: Record<string, unknown>
    configWrites: Record<string, unknown>[]
    logisticsWrites: Record<string, unknown>[]
    outletAddressWrites: Record<string, unknown>[]
  }
}

const outlets = [
  { id: 1, name: 'Lekki Store', stores: [{ id: 11, name: 'Lekki Shelf' }, { id: 12, name: 'Lekki Back Room' }] },
  { id: 2, name: 'Ikeja Store', stores: [{ id: 21, name: 'Ikeja Shelf' }] },
]

export const storefrontConfigData = (): StorefrontConfigData => ({
  storefrontConfig: {
    document: {
      httpsEnabled: true,
      allowGuestCheckout: true,
      outletSelectionMode: 'all',
      primaryColor: '#005daa',
      secondaryColor: '#4d6077',
      paymentMethod: 'bank',
      bankAccountName: 'Mama Put Foods Ltd',
      bankAccountNumber: '0123456789',
      bankName: 'GTBank',
      fulfillmentPreferences: [{ outletId: 1, storeIds: [11, 12] }],
      sortOptionsJson: null,
      menuFiltersJson: JSON.stringify([{ id: 'drinks', label: 'Drinks', enabled: false }, { id: 'meals', label: 'Meals', enabled: true }]),
      tagline: 'Hot food, fast',
      promoEnabled: false,
      promoCode: null,
      promoDiscountType: 0,
      promoPercentage: 0,
      promoFixedAmount: 0,
      promoMinimumOrderAmount: 0,
      promoAudience: 0,
      contactEmail: 'hello@mamaput.example',
      phone: '08030000000',
      privacyPolicy: '<h2>Privacy</h2><p>We keep your <strong>order details</strong> only to deliver them.</p>',
      termsOfService: '<p>Orders are final once dispatched.</p>',
      digestFrequency: 'hourly',
      // A member this page does not edit: it must come back as it went.
      storefrontTheme: 'harvest',
    },
    logistics: {
      method: 'manual',
      pickupEnabled: true,
      doorstepEnabled: true,
      parkEnabled: false,
      pickupLatitude: 6.43,
      pickupLongitude: 3.42,
      pickupOutletIds: [1],
      pickupNote: 'Collect at the front desk',
      pickupLocations: [{ name: 'Lekki Front Desk', address: '4 Admiralty Way, Lekki', phone: '08030000002', note: '', outletId: 1 }],
      doorstepRegions: [{ name: 'Lagos Island', cost: 2500, note: '', serviceProvider: 'chowdeck', dispatchOutletId: 0, areas: [{ name: 'Lekki Phase 1', cost: 1500, note: '' }] }],
      regions: [],
      outletAddresses: [{ outletId: 1, address: '4 Admiralty Way, Lekki', latitude: 6.43, longitude: 3.42 }],
      availableOutlets: outlets.map(({ id, name }) => ({ id, name })),
    },
    configWrites: [],
    logisticsWrites: [],
    outletAddressWrites: [],
  },
})

export const storefrontConfigRoutes: FakeRoute<StorefrontConfigData>[] = [
  { method: 'GET', path: '/settings/brisklane/config', answer: ({ storefrontConfig }) => envelope(storefrontConfig.document) },
  {
    method: 'PUT',
    path: '/settings/brisklane/config',
    answer: ({ storefrontConfig }, { body }) => {
      storefrontConfig.configWrites.push(body)
      storefrontConfig.document = body
      return envelope(body)
    },
  },
  { method: 'GET', path: '/settings/brisklane/logistics', answer: ({ storefrontConfig }) => envelope(storefrontConfig.logistics) },
  {
    method: 'PUT',
    path: '/settings/brisklane/logistics',
    answer: ({ storefrontConfig }, { body }) => {
      storefrontConfig.logisticsWrites.push(body)
      storefrontConfig.logistics = { ...body, availableOutlets: storefrontConfig.logistics.availableOutlets }
      return envelope(storefrontConfig.logistics)
    },
  },
  { method: 'GET', path: '/settings/integration-key', answer: () => envelope({ businessId: 'BIZ-20931', apiKey: 'sk_live_4f9c2e7a1b8d6e3f0a5c9b2d7e1f4a8c' }) },
  { method: 'GET', path: '/settings/brisklane/outlets-with-stores', answer: () => envelope(outlets) },
  { method: 'GET', path: '/settings/brisklane/available-filters', answer: () => envelope([{ id: 'meals', name: 'Meals' }, { id: 'drinks', name: 'Drinks' }, { id: 'snacks', name: 'Snacks' }]) },
  {
    method: 'GET',
    path: '/settings/brisklane/maps/geocode-address',
    answer: (_state, { query }) => ((query.get('address') ?? '').toLowerCase().includes('lekki') ? envelope({ lat: 6.4474, lng: 3.4723 }) : envelope(null)),
  },
  {
    method: 'PUT',
    path: '/settings/brisklane/outlet-address',
    answer: ({ storefrontConfig }, { body }) => {
      storefrontConfig.outletAddressWrites.push(body)
      return typeof body.address === 'string' && body.address.trim() !== '' ? envelope(body) : problem(400, 'An address is required.')
    },
  },
  {
    method: 'POST',
    path: '/settings/brisklane/assets/upload',
    answer: (_state, { body }) => {
      const file = body.file as { address?: unknown } | undefined
      return typeof file?.address === 'string' ? envelope({ url: file.address }) : problem(400, 'Choose a picture to upload.')
    },
  },
]
