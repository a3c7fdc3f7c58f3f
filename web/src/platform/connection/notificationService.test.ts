import type { HubConnection } from '@microsoft/signalr'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { BusinessContext } from '../api/requestIdentity.ts'
import { DeviceService } from '../storage/deviceService.ts'
import { createNotificationService, type ConnectionFactory } from './notificationService.ts'

interface FakeHub {
  hub: HubConnection
  close: () => void
  reconnecting: () => void
  receive: (payload: unknown) => void
}

// Hubs whose start fails while the shared `failures` holds errors. Like
// SignalR's, a stop ends in the hub's close handler; a stop waits for the
// shared `stopGate` when one is set.
function fakeFactory(failures: unknown[], gates: { stopGate?: Promise<void> } = {}) {
  const made: FakeHub[] = []
  // Hubs made and not stopped.
  const live = new Set<HubConnection>()
  const factory = vi.fn<ConnectionFactory>(() => {
    let onClose: () => void = () => undefined
    let onReconnecting: () => void = () => undefined
    let onReceive: (payload: unknown) => void = () => undefined
    const hub = {
      state: 'Disconnected',
      on: (_name: string, handler: (payload: unknown) => void) => {
        onReceive = handler
      },
      onclose: (handler: () => void) => {
        onClose = handler
      },
      onreconnecting: (handler: () => void) => {
        onReconnecting = handler
      },
      onreconnected: () => undefined,
      start: () => (failures.length > 0 ? Promise.reject(failures.shift() as Error) : Promise.resolve()),
      stop: async () => {
        if (!live.delete(hub)) return
        await gates.stopGate
        onClose()
      },
    } as unknown as HubConnection
    live.add(hub)
    made.push({ hub, close: () => { onClose() }, reconnecting: () => { onReconnecting() }, receive: (payload) => { onReceive(payload) } })
    return hub
  })
  return { factory, made, live }
}

function deferred(): { promise: Promise<void>; resolve: () => void } {
  let resolve: () => void = () => undefined
  const promise = new Promise<void>((done) => {
    resolve = done
  })
  return { promise, resolve }
}

describe('NotificationService', () => {
  beforeEach(() => {
    localStorage.setItem('quillmar_access_token', 'tok')
    BusinessContext.setCurrentTenant('acme')
    BusinessContext.setCurrentOutletId('3')
    vi.spyOn(DeviceService, 'getDeviceId').mockResolvedValue('device-1')
  })
  afterEach(() => {
    vi.useRealTimers()
  })

  it('hands upper-camel-case notifications to the subscribers of their type', async () => {
    const { factory, made } = fakeFactory([])
    const service = createNotificationService(factory)
    const seen = vi.fn()
    service.subscribe('settings.changed', seen)
    await service.initialize()
    made[0].receive({ Type: 'settings.changed', Message: 'm', Data: { a: 1 }, Timestamp: 't', priority: 'high' })
    expect(seen).toHaveBeenCalledWith(expect.objectContaining({ type: 'settings.changed', message: 'm', data: { a: 1 }, timestamp: 't', priority: 'high' }))
    expect(factory.mock.calls[0][0]).toMatch(/\/notificationHub\?businessId=acme&outletId=3&deviceId=device-1&deployment=cloud$/)
  })

  it('without an outlet does not contact the hub', async () => {
    BusinessContext.setCurrentOutletId(null)
    const { factory } = fakeFactory([])
    const service = createNotificationService(factory)
    await service.initialize()
    expect(factory).not.toHaveBeenCalled()
    expect(service.getConnectionState()).toBe('disconnected')
  })

  it('retries after a server close at 5, 10, 20 and 40 seconds', async () => {
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] })
    const failure = new Error('Failed to complete negotiation with the server: 503')
    const failures: unknown[] = []
    const { factory, made } = fakeFactory(failures)
    const service = createNotificationService(factory)
    await service.initialize()
    failures.push(...Array.from({ length: 10 }, () => failure))
    made[0].close()
    const attemptsAfter = async (ms: number): Promise<number> => {
      await vi.advanceTimersByTimeAsync(ms)
      return factory.mock.calls.length
    }
    expect(await attemptsAfter(4_999)).toBe(1)
    expect.soft(await attemptsAfter(1)).toBe(2)
    expect.soft(await attemptsAfter(10_000)).toBe(3)
    expect.soft(await attemptsAfter(20_000)).toBe(4)
    expect.soft(await attemptsAfter(39_999)).toBe(4)
    expect.soft(await attemptsAfter(1)).toBe(5)
  })

  it('a 400 during a persistent retry ends the retries', async () => {
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] })
    const failures: unknown[] = []
    const { factory, made } = fakeFactory(failures)
    const service = createNotificationService(factory)
    await service.initialize()
    const refused = Object.assign(new Error('Unauthorized'), { statusCode: 400 })
    failures.push(refused, refused)
    made[0].close()
    await vi.advanceTimersByTimeAsync(5_000)
    expect(factory).toHaveBeenCalledTimes(2)
    await vi.advanceTimersByTimeAsync(600_000)
    expect(factory).toHaveBeenCalledTimes(2)
  })

  // The service was down and answers again: the hub connects at once, from
  // any of the ways an outage leaves it.
  it.each([
    {
      what: 'a Retry press failed during the outage',
      down: async (service: ReturnType<typeof createNotificationService>) => {
        await service.restart().catch(() => undefined)
      },
    },
    {
      what: 'its persistent retry waits a minute',
      down: async (_service: ReturnType<typeof createNotificationService>, hubs: FakeHub[]) => {
        hubs[0].close()
        await vi.advanceTimersByTimeAsync(5_000 + 10_000 + 20_000 + 40_000)
      },
    },
    {
      what: 'it waits for its own next reconnection attempt',
      down: (_service: ReturnType<typeof createNotificationService>, hubs: FakeHub[]) => {
        hubs[0].reconnecting()
        return Promise.resolve()
      },
    },
  ])('when $what, the hub connects once the service answers again', async ({ down }) => {
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] })
    const failures: unknown[] = []
    const { factory, made } = fakeFactory(failures)
    const service = createNotificationService(factory)
    await service.initialize()
    failures.push(...Array.from({ length: 20 }, () => new Error('Failed to complete negotiation with the server: TypeError: Load failed')))
    await down(service, made)
    expect(service.getConnectionState()).not.toBe('connected')
    failures.length = 0
    await service.reconnectNow()
    expect(service.getConnectionState()).toBe('connected')
    // No retry left over starts another.
    const attempts = factory.mock.calls.length
    await vi.advanceTimersByTimeAsync(120_000)
    expect(factory).toHaveBeenCalledTimes(attempts)
    expect(service.getConnectionState()).toBe('connected')
  })

  it('a start that fails, a Retry press\'s too, is tried again on its own after 5 s', async () => {
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] })
    const failures: unknown[] = []
    const { factory } = fakeFactory(failures)
    const service = createNotificationService(factory)
    failures.push(new Error('Failed to complete negotiation with the server: TypeError: Load failed'))
    await expect(service.restart()).rejects.toThrow('Load failed')
    await vi.advanceTimersByTimeAsync(4_999)
    expect(service.getConnectionState()).toBe('disconnected')
    await vi.advanceTimersByTimeAsync(1)
    expect(service.getConnectionState()).toBe('connected')
    expect(factory).toHaveBeenCalledTimes(1)
  })

  it('a start asked for while the hub reconnects leaves it to reconnect, and its close to the persistent retry', async () => {
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] })
    const failures: unknown[] = []
    const { factory, made } = fakeFactory(failures)
    const service = createNotificationService(factory)
    await service.initialize()
    made[0].reconnecting()
    await service.initialize()
    expect(factory).toHaveBeenCalledTimes(1)
    expect(service.getConnectionState()).toBe('reconnecting')
    made[0].close()
    expect(service.getConnectionState()).toBe('disconnected')
    await vi.advanceTimersByTimeAsync(5_000)
    expect(service.getConnectionState()).toBe('connected')
  })

  it('a stop while a start runs drops that connection, so a restart leaves one', async () => {
    const { factory, live } = fakeFactory([])
    const service = createNotificationService(factory)
    const first = service.initialize()
    void service.stop()
    await Promise.all([first, service.initialize()])
    expect(live.size).toBe(1)
    expect(service.getConnectionState()).toBe('connected')
  })

  // A stop followed at once by a start, while the first connection is still
  // being made or still closing: exactly one hub stays, it alone delivers,
  // and the next stop leaves none and no retry behind.
  it.each([
    {
      what: 'the first start still waits for the device id',
      begin: (service: ReturnType<typeof createNotificationService>) => {
        const deviceId = deferred()
        vi.spyOn(DeviceService, 'getDeviceId').mockReturnValueOnce(deviceId.promise.then(() => 'device-1'))
        const first = service.initialize()
        return { connected: Promise.resolve(), first, release: deviceId.resolve }
      },
    },
    {
      what: 'the first hub is still closing',
      begin: (service: ReturnType<typeof createNotificationService>, gates: { stopGate?: Promise<void> }) => {
        const closing = deferred()
        const first = service.initialize().then(() => {
          gates.stopGate = closing.promise
        })
        return { connected: first, first, release: closing.resolve }
      },
    },
  ])('a fast stop and start while $what keeps one live hub', async ({ begin }) => {
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] })
    const gates: { stopGate?: Promise<void> } = {}
    const { factory, made, live } = fakeFactory([], gates)
    const service = createNotificationService(factory)
    const seen = vi.fn()
    service.subscribe('sale.created', seen)
    const { connected, first, release } = begin(service, gates)
    await connected
    const stopping = service.stop()
    const second = service.initialize()
    release()
    await Promise.all([first, stopping, second])
    await vi.advanceTimersByTimeAsync(0)

    expect(live.size).toBe(1)
    expect(service.getConnectionState()).toBe('connected')
    for (const { receive } of made) receive({ type: 'sale.created' })
    expect(seen).toHaveBeenCalledTimes(1)

    await service.stop()
    expect(live.size).toBe(0)
    await vi.advanceTimersByTimeAsync(120_000)
    expect(live.size).toBe(0)
    expect(service.getConnectionState()).toBe('disconnected')
  })
})
