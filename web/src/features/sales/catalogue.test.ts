import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { BusinessContext } from '../../platform/api/requestIdentity.ts'
import { SettingsService } from '../../platform/settings/settingsService.ts'
import { LocalDatabase } from '../../platform/storage/localDatabase.ts'
import { clearProductCache, fetchProductsWithCurrentSettings } from './catalogueCache.ts'
import { readEligibility } from './eligibility.ts'
import { serveSalesFake } from './fakeService/serveSalesFake.ts'
import { productFromRow } from './salesProduct.ts'
import { forgetCurrentStore, setCurrentStore } from './selections.ts'

const fake = serveSalesFake()
const Fields = ['Id', 'ManufacturerId', 'Manufacturer', 'CategoryId', 'Category', 'DepartmentId', 'Department', 'ImageFileName']
const row = (id: string, manufacturerId: unknown = 3): unknown[] => [id, manufacturerId, 'Olam', 4, 'Rice', 1, 'Grocery', null]
const Incomplete = 'The catalogue eligibility response was incomplete.'
const Minute = 60_000

describe('eligibility table', () => {
  it('gives the ids with their reference values, null texts as empty', () => {
    const { ids, references } = readEligibility({ success: true, fields: Fields, data: [row('0-12-1'), row('1-3-07', 2147483647)] })
    expect(ids).toEqual(['0-12-1', '1-3-07'])
    expect(references.get('0-12-1')).toEqual({ manufacturerId: 3, manufacturer: 'Olam', categoryId: 4, category: 'Rice', departmentId: 1, department: 'Grocery', imageFileName: '' })
    expect(references.get('1-3-07')?.manufacturerId).toBe(2147483647)
  })

  it.each([
    ['a duplicate id', { fields: Fields, data: [row('0-1-1'), row('0-1-1')] }],
    ['a first column beginning with "2"', { fields: Fields, data: [row('2-1-1')] }],
    ['an item id with a leading zero', { fields: Fields, data: [row('0-01-1')] }],
    ['a manufacturer id "007"', { fields: Fields, data: [row('0-1-1', '007')] }],
    ['a reference above 2147483647', { fields: Fields, data: [row('0-1-1', 2147483648)] }],
    ['a negative reference', { fields: Fields, data: [row('0-1-1', -1)] }],
    ['a number where a text belongs', { fields: Fields, data: [['0-1-1', 3, 5, 4, 'Rice', 1, 'Grocery', null]] }],
    ['a short row', { fields: Fields, data: [row('0-1-1').slice(0, 7)] }],
    ['fields in another order', { fields: [...Fields].reverse(), data: [] }],
    ['a refused reply', { success: false, fields: Fields, data: [] }],
    ['no rows', { fields: Fields }],
  ])('refuses %s as incomplete', (_name, reply) => {
    expect(() => readEligibility(reply)).toThrow(Incomplete)
  })
})

describe('sales product', () => {
  it('fills the defaults of missing columns', () => {
    const product = productFromRow({ ItemId: '12', Type: 'x', Description: 'Golden Rice', Quantity: '3', Taxable: '1', Watched: true, AllowFractions: 0 }, null)
    expect(product).toMatchObject({
      id: '1-12',
      itemId: 12,
      type: 1,
      name: 'Golden Rice',
      sellingPrice: 0,
      price: 0,
      currentStock: 3,
      inStock: true,
      wholesaleQuantity: 1,
      categoryId: 0,
      category: '',
      taxable: true,
      watched: true,
      allowFractions: false,
      isRemoved: false,
    })
  })

  it.each([
    ['a file name under the image base', { ImageFileName: 'p/12.jpg' }, 'https://img.example/base/', 'https://img.example/base/p/12.jpg'],
    ['a resolved file name as it is', { ImageFileName: 'https://cdn.example/12.jpg' }, 'https://img.example', 'https://cdn.example/12.jpg'],
    ['a file name from the root as it is', { ImageFileName: '/p/12.jpg' }, 'https://img.example', '/p/12.jpg'],
    ['an unresolved image address as the file name', { ImageUrl: 'p/12.jpg' }, 'https://img.example', 'https://img.example/p/12.jpg'],
    ['a resolved image address as the legacy image', { ImageUrl: 'data:image/png;base64,AA' }, 'https://img.example', 'data:image/png;base64,AA'],
    ['the legacy image without a base', { ImageFileName: 'p/12.jpg', Image: '/legacy/12.png' }, null, '/legacy/12.png'],
  ])('takes %s', (_name, columns, base, image) => {
    expect(productFromRow({ Description: 'Rice', ...columns }, base).image).toBe(image)
  })

  it.each([
    ['Golden Rice 5kg', 'GR'],
    ['rice', 'RI'],
    ['#12 bag of beans', 'BO'],
    ['!!! ###', 'P'],
    ['', 'PR'],
  ])('draws "%s" as the placeholder "%s"', (description, initials) => {
    expect(productFromRow({ Description: description }, null).image).toBe(`https://placehold.co/500x500?text=${initials}`)
  })
})

describe('catalogue with the current settings', () => {
  const store = { id: 1, description: 'Main Store' }
  const retailRequests = () => fake().requests.filter((request) => request.route === 'GET /sales/retail')

  beforeEach(async () => {
    vi.useFakeTimers({ toFake: ['Date'] })
    vi.setSystemTime(new Date('2026-03-02T09:00:00Z'))
    fake().seed(40)
    BusinessContext.setCurrentTenant('acme')
    BusinessContext.setCurrentOutletId(1)
    SettingsService.cacheSettings({ config: {}, offlineSales: { validationWindowMinutes: 60 } })
    setCurrentStore(store)
    await clearProductCache()
  })

  afterEach(() => {
    vi.useRealTimers()
    vi.restoreAllMocks()
    forgetCurrentStore()
    BusinessContext.clearCurrentState()
  })

  it('downloads the whole catalogue into the local database and serves it from there until forced', async () => {
    const full = await fetchProductsWithCurrentSettings()
    expect(full).toMatchObject({ applied: true, fromCache: false, isDelta: false })
    expect(full.products).toHaveLength(40)
    expect(await LocalDatabase.getProductCount()).toBe(40)
    expect(await LocalDatabase.getLastFetchTimestamp()).toBe('2026-03-02T09:00:00.000Z')
    expect(retailRequests()[0].query).toEqual({ storeID: '1', profileID: '0', departmentIDs: '', labMode: 'false', wholesaleMode: 'false', includeRemovals: 'true' })

    const cached = await fetchProductsWithCurrentSettings({ forceRefresh: false })
    expect(cached.fromCache).toBe(true)
    expect(cached.products).toHaveLength(40)
    expect(retailRequests()).toHaveLength(1)
  })

  it.each([
    [59, 'the cache'],
    [61, 'the expired-cache error'],
  ])('offline %i minutes after the download gives %s', async (minutes) => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined)
    await fetchProductsWithCurrentSettings()
    vi.setSystemTime(Date.now() + minutes * Minute)
    fake().setFault('GET /sales/retail', { drop: true, times: 'always' })
    const attempt = fetchProductsWithCurrentSettings()
    if (minutes < 60) {
      expect(await attempt).toMatchObject({ fromCache: true })
    } else {
      await expect(attempt).rejects.toMatchObject({ message: 'Product data has expired. Connect to the internet to refresh.', code: 'OFFLINE_CACHE_EXPIRED' })
    }
  })

  it('a delta within 5 minutes of the last check skips the eligibility check; after 5 minutes it runs it and repairs the local copy', async () => {
    await fetchProductsWithCurrentSettings()
    const service = fake()
    vi.setSystemTime(Date.now() + 4 * Minute)
    // Changes the service made without marking them as changed.
    service.products[0].category = 'Renamed'
    service.products[1].removed = true
    service.changeProduct(service.products[2].id, { sellingPrice: 7777 })
    const early = await fetchProductsWithCurrentSettings({ lastTime: '2026-03-02T09:00:00.000Z' })
    expect(early).toMatchObject({ applied: true, isDelta: true })
    expect(early.products.map((product) => product.id)).toEqual([service.products[2].id])
    expect(retailRequests().some((request) => request.query.keysOnly === 'true')).toBe(false)

    vi.setSystemTime(Date.now() + Minute)
    const checked = await fetchProductsWithCurrentSettings({ lastTime: '2026-03-02T09:04:00.000Z' })
    expect(retailRequests().filter((request) => request.query.keysOnly === 'true')).toHaveLength(1)
    expect(retailRequests().at(-1)?.query.itemKeys).toBe(service.products[0].id)
    expect(checked.eligibleIds).toHaveLength(39)
    expect(checked.eligibilityCheckedAt).toBe('2026-03-02T09:05:00.000Z')
    const stored = await LocalDatabase.getProducts()
    expect(stored).toHaveLength(39)
    expect(stored.find((product) => product.id === service.products[0].id)?.category).toBe('Renamed')
    expect(stored.find((product) => product.id === service.products[2].id)?.sellingPrice).toBe(7777)
  })

  it('a delta for another context asks for the whole catalogue first', async () => {
    await fetchProductsWithCurrentSettings()
    await expect(fetchProductsWithCurrentSettings({ lastTime: '2026-03-02T09:00:00.000Z', wholesaleMode: true })).rejects.toMatchObject({
      message: 'Reload the current product catalogue before requesting changes.',
      code: 'CATALOGUE_CONTEXT_CHANGED',
    })
  })

  it('a slow full download overtaken by a newer one writes nothing', async () => {
    vi.useRealTimers()
    fake().setFault('GET /sales/retail', { delayMs: 150 })
    const slow = fetchProductsWithCurrentSettings()
    await new Promise((resolve) => setTimeout(resolve, 20))
    fake().seed(5)
    const fresh = await fetchProductsWithCurrentSettings()
    expect(fresh.applied).toBe(true)
    expect(await slow).toMatchObject({ applied: false, products: [] })
    expect(await LocalDatabase.getProductCount()).toBe(5)
  })

  it('a call whose outlet changed while it ran writes nothing', async () => {
    vi.useRealTimers()
    fake().setFault('GET /sales/retail', { delayMs: 100 })
    const pending = fetchProductsWithCurrentSettings()
    await new Promise((resolve) => setTimeout(resolve, 20))
    BusinessContext.setCurrentOutletId(2)
    expect(await pending).toMatchObject({ applied: false })
    expect(await LocalDatabase.getProductCount()).toBe(0)
  })

  it('a cancelled request says so instead of falling back to the cache', async () => {
    vi.useRealTimers()
    fake().setFault('GET /sales/retail', { delayMs: 200 })
    const controller = new AbortController()
    const pending = fetchProductsWithCurrentSettings({ requestContext: { signal: controller.signal } })
    await new Promise((resolve) => setTimeout(resolve, 20))
    controller.abort()
    await expect(pending).rejects.toMatchObject({ name: 'AbortError', message: 'Product request was cancelled.' })
  })

  it('needs a store', async () => {
    setCurrentStore(null)
    forgetCurrentStore()
    await expect(fetchProductsWithCurrentSettings()).rejects.toThrow('No store selected. Please select a store first.')
  })
})
