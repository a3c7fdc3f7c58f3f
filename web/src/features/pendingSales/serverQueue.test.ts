import { describe, expect, it } from 'vitest'
import { serverQueueData, serverQueueRoutes } from '../../shared/offlineSales/fakeRoutes.ts'
import { fakeRoutes, service, serveFakeService } from '../../test/service.ts'
import { DefaultPendingSalesPorts } from './pendingSalesPorts.ts'

serveFakeService()

const attemptsOf = (reply: unknown, id: number): unknown => (reply as Record<string, unknown>[]).find((entry) => entry.id === id)?.attemptCount

describe("the service's queue of offline sales", () => {
  it('after Retry Now the next read is fresh, not the remembered list', async () => {
    const data = serverQueueData()
    service.use(fakeRoutes(serverQueueRoutes, data))
    expect(attemptsOf(await DefaultPendingSalesPorts.listServer(true), 91)).toBe(3)
    await DefaultPendingSalesPorts.retryServer(91)
    expect(data.serverRetries).toEqual(['91'])
    expect(attemptsOf(await DefaultPendingSalesPorts.listServer(false), 91)).toBe(4)
  })

  it('a retry of a sale the service no longer holds fails with its message', async () => {
    service.use(fakeRoutes(serverQueueRoutes, serverQueueData()))
    await expect(DefaultPendingSalesPorts.retryServer(404)).rejects.toMatchObject({ status: 404 })
  })
})
