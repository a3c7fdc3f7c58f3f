import { afterEach, describe, expect, it, vi } from 'vitest'
import { installFakeHost, storageHandlers } from '../../test/fakeHost.ts'

async function freshDeviceService() {
  vi.resetModules()
  return (await import('./deviceService.ts')).DeviceService
}

const Uuid4 = /^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/

describe('DeviceService', () => {
  let host: ReturnType<typeof installFakeHost> | null = null
  afterEach(() => {
    host?.remove()
    host = null
  })

  it('generates version-4 identities', async () => {
    const service = await freshDeviceService()
    const ids = Array.from({ length: 50 }, () => service.generateDeviceId())
    expect(ids.every((id) => Uuid4.test(id))).toBe(true)
    expect(new Set(ids).size).toBe(50)
  })

  it('gives "unknown" before the identity is loaded', async () => {
    expect((await freshDeviceService()).getCachedDeviceId()).toBe('unknown')
  })

  it('stores a new identity under deviceId in the host and keeps it', async () => {
    const files = new Map<string, string>()
    host = installFakeHost(storageHandlers(files))
    const service = await freshDeviceService()
    const id = await service.getDeviceId()
    expect(files.get('deviceId')).toBe(JSON.stringify(id))
    expect(service.getCachedDeviceId()).toBe(id)
    expect(await service.getDeviceId()).toBe(id)
  })

  it('draws one identity for callers at the same first moment', async () => {
    const files = new Map<string, string>()
    host = installFakeHost(storageHandlers(files))
    const service = await freshDeviceService()
    const ids = await Promise.all([service.getDeviceId(), service.getDeviceId(), service.getDeviceId()])
    expect(new Set(ids).size).toBe(1)
    expect(files.get('deviceId')).toBe(JSON.stringify(ids[0]))
  })

  it('clearing forgets the identity and the device record', async () => {
    const files = new Map<string, string>([['deviceInfo', '{"id":1,"pointOfSaleId":9}']])
    host = installFakeHost(storageHandlers(files))
    const service = await freshDeviceService()
    await service.getDeviceId()
    expect(await service.getPointOfSaleId()).toBe(9)
    await service.clearDeviceId()
    expect([...files.keys()]).toEqual([])
    expect(service.getCachedDeviceId()).toBe('unknown')
  })
})
