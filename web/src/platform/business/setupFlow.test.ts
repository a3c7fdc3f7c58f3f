import { IDBFactory } from 'fake-indexeddb'
import { beforeEach, describe, expect, it, vi } from 'vitest'
import type { BusinessInfo } from './businessRecord.ts'

const DeviceId = 'device-0001-aaaa-bbbb-cccc'

function record(patch: Partial<BusinessInfo> = {}): BusinessInfo {
  return {
    businessId: 'acme',
    hostName: 'acme',
    businessName: 'Acme',
    isDemo: false,
    requiresDeviceRegistration: true,
    allowsPasswordChanges: true,
    outlets: [
      { id: 1, name: 'Main', devices: [{ id: DeviceId }] },
      { id: 2, name: 'Annex', devices: [] },
    ],
    ...patch,
  }
}

const reply = (status: number, body: unknown): Response =>
  new Response(JSON.stringify(body), { status, headers: { 'Content-Type': 'application/json' } })

interface Case {
  name: string
  stored: Record<string, unknown>
  served?: BusinessInfo | Response
  status: string | undefined
  outlet?: string | null
  fetched: number
}

const cases: Case[] = [
  { name: 'no business asks for one', stored: {}, status: 'needs-tenant', fetched: 0 },
  {
    name: 'a valid cached record completes without a request',
    stored: { tenantId: 'acme', outletId: '1', businessInfo: record() },
    status: 'complete',
    outlet: '1',
    fetched: 0,
  },
  {
    name: 'a cached record without allowsPasswordChanges is fetched again',
    stored: { tenantId: 'acme', outletId: '1', businessInfo: { ...record(), allowsPasswordChanges: undefined } },
    served: record(),
    status: 'complete',
    outlet: '1',
    fetched: 1,
  },
  {
    name: 'several outlets and none chosen ask for one',
    stored: { tenantId: 'acme' },
    served: record(),
    status: 'needs-outlet',
    outlet: null,
    fetched: 1,
  },
  {
    name: 'one outlet is taken without asking, then fetched again',
    stored: { tenantId: 'acme' },
    served: record({ outlets: [{ id: 7, name: 'Only', devices: [{ id: DeviceId }] }] }),
    status: 'complete',
    outlet: '7',
    fetched: 2,
  },
  {
    name: 'a demonstration business uses its own outlet over the persisted one',
    stored: { tenantId: 'acme', outletId: '1' },
    served: record({ isDemo: true, selectedOutletId: 2, requiresDeviceRegistration: false }),
    status: 'complete',
    outlet: '2',
    fetched: 2,
  },
  {
    name: 'an unregistered device asks for registration',
    stored: { tenantId: 'acme', outletId: '2' },
    served: record(),
    status: 'needs-device-registration',
    outlet: '2',
    fetched: 1,
  },
  {
    name: 'registration not required completes',
    stored: { tenantId: 'acme', outletId: '2' },
    served: record({ requiresDeviceRegistration: false }),
    status: 'complete',
    outlet: '2',
    fetched: 1,
  },
  {
    name: 'no outlets is an error',
    stored: { tenantId: 'acme' },
    served: record({ outlets: [] }),
    status: 'error',
    fetched: 1,
  },
  {
    name: 'a business the service refuses is forgotten',
    stored: { tenantId: 'gone', outletId: '1' },
    served: reply(404, { status: 404, title: 'Business not found', errorCode: 'Quillmar.Business.NotFound' }),
    status: 'error',
    fetched: 1,
  },
]

async function load() {
  vi.resetModules()
  const { LocalDatabase } = await import('../storage/localDatabase.ts')
  const { setupDeviceAndOutlet } = await import('./setupFlow.ts')
  const { BusinessService } = await import('./businessService.ts')
  return { LocalDatabase, setupDeviceAndOutlet, BusinessService }
}

describe('setupDeviceAndOutlet', () => {
  beforeEach(() => {
    globalThis.indexedDB = new IDBFactory()
    localStorage.setItem('quillmar_device_id', DeviceId)
  })

  it.each(cases)('$name', async ({ stored, served, status, outlet, fetched }) => {
    const { LocalDatabase, setupDeviceAndOutlet, BusinessService } = await load()
    const { NativeStorageService } = await import('../storage/nativeStorageService.ts')
    await NativeStorageService.setItem('deviceId', DeviceId)
    for (const [key, value] of Object.entries(stored)) await LocalDatabase.setItem(key, value)
    const fetchMock = vi.fn(() => Promise.resolve(served instanceof Response ? served.clone() : reply(200, { success: true, data: served })))
    vi.stubGlobal('fetch', fetchMock)
    const result = await setupDeviceAndOutlet()
    expect(result.status).toBe(status)
    expect(fetchMock).toHaveBeenCalledTimes(fetched)
    if (outlet !== undefined) expect(await BusinessService.getSelectedOutletId()).toBe(outlet)
    if (served instanceof Response) expect(await BusinessService.getPersistedTenantId()).toBeNull()
    vi.unstubAllGlobals()
  })
})

describe('clearSetupAtLevel', () => {
  beforeEach(() => {
    globalThis.indexedDB = new IDBFactory()
  })

  it.each([
    { level: 'business', status: 'needs-tenant', fetched: 0 },
    { level: 'outlet', status: 'needs-outlet', fetched: 0 },
    { level: 'device', status: 'complete', fetched: 1 },
  ])('level $level leads to $status and signs out', async ({ level, status, fetched }) => {
    const { LocalDatabase, setupDeviceAndOutlet, BusinessService } = await load()
    const { NativeStorageService } = await import('../storage/nativeStorageService.ts')
    await NativeStorageService.setItem('deviceId', DeviceId)
    await LocalDatabase.setItem('tenantId', 'acme')
    await LocalDatabase.setItem('outletId', '1')
    await LocalDatabase.setItem('businessInfo', record())
    localStorage.setItem('quillmar_access_token', 't')
    localStorage.setItem('quillmar_user', '{}')
    await BusinessService.clearSetupAtLevel(level)
    const fetchMock = vi.fn(() => Promise.resolve(reply(200, { success: true, data: record() })))
    vi.stubGlobal('fetch', fetchMock)
    expect((await setupDeviceAndOutlet()).status).toBe(status)
    expect(fetchMock).toHaveBeenCalledTimes(fetched)
    expect(localStorage.getItem('quillmar_access_token')).toBeNull()
    vi.unstubAllGlobals()
  })
})
