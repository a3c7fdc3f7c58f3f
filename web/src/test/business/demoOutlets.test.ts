import { IDBFactory } from 'fake-indexeddb'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { createBusinessModel } from '../../../journeys/fakeService/businessModel.ts'
import { businessRoutes } from '../../../journeys/fakeService/businessRoutes.ts'
import { demoBusinessRecord } from '../../../journeys/fakeService/demoBusiness.ts'
import { matchRoute } from '../fakeRoute.ts'

// How a device comes to work at the demonstration business's second outlet:
// the page's own set-up against the demo's business record, which names no
// outlet until the device has chosen one and then always the chosen one.

const DeviceId = 'device-0001-aaaa-bbbb-cccc'

const model = createBusinessModel()
model.businesses.set('demo', demoBusinessRecord())

// The business service's answer to the page's request, from the fake's business routes.
function answer(input: RequestInfo | URL, init?: RequestInit): Promise<Response> {
  const url = new URL(input instanceof Request ? input.url : String(input))
  const method = init?.method ?? 'GET'
  const headers = new Headers(init?.headers)
  const found = matchRoute(businessRoutes, method, url.pathname)
  if (!found) throw new Error(`No business route answers ${method} ${url.pathname}`)
  const { status, body } = found.route.answer(model, { method, path: url.pathname, params: found.params, query: url.searchParams, body: {}, header: (name) => headers.get(name) ?? '' })
  return Promise.resolve(new Response(JSON.stringify(body), { status, headers: { 'Content-Type': 'application/json' } }))
}

async function load() {
  vi.resetModules()
  const { LocalDatabase } = await import('../../platform/storage/localDatabase.ts')
  const { NativeStorageService } = await import('../../platform/storage/nativeStorageService.ts')
  const { setupDeviceAndOutlet } = await import('../../platform/business/setupFlow.ts')
  const { BusinessService } = await import('../../platform/business/businessService.ts')
  await NativeStorageService.setItem('deviceId', DeviceId)
  await LocalDatabase.setItem('tenantId', 'demo')
  return { setupDeviceAndOutlet, BusinessService }
}

let fetched: ReturnType<typeof vi.fn>

beforeEach(() => {
  globalThis.indexedDB = new IDBFactory()
  localStorage.setItem('quillmar_device_id', DeviceId)
  fetched = vi.fn(answer)
  vi.stubGlobal('fetch', fetched)
})

afterEach(() => {
  vi.unstubAllGlobals()
})

describe("the demonstration business's outlets", () => {
  it('asks a new device to choose, then keeps it at Harbour Road once chosen, until set-up is started afresh', async () => {
    const { setupDeviceAndOutlet, BusinessService } = await load()
    const first = await setupDeviceAndOutlet()
    expect(first).toMatchObject({ status: 'needs-outlet', availableOutlets: [{ id: 1, name: 'Demo Outlet' }, { id: 2, name: 'Harbour Road' }] })

    // What the outlet selector does with the choice.
    await BusinessService.setSelectedOutletId('2')
    await BusinessService.clearCachedBusinessInfo()
    expect(await setupDeviceAndOutlet()).toMatchObject({ status: 'complete', outletId: '2', isDemo: true })
    expect(BusinessService.getApiHeaders().OutletId).toBe('2')
    expect(await BusinessService.getOutletName()).toBe('Harbour Road')

    // The next start keeps the outlet from the cached record, asking nothing.
    fetched.mockClear()
    expect(await setupDeviceAndOutlet()).toMatchObject({ status: 'complete', outletId: '2' })
    expect(fetched).not.toHaveBeenCalled()

    // Set-up started afresh (the logo's restart) and the business entered again: the device chooses again.
    await BusinessService.clearAllSetupData()
    await BusinessService.saveTenantId('demo')
    expect((await setupDeviceAndOutlet()).status).toBe('needs-outlet')
  })
})
