import { afterAll, beforeAll } from 'vitest'
import { startFakeService, type FakeService } from '../fakeService/fakeService.ts'
import { startCuttingProxy, type CuttingProxy } from './cuttingProxy.ts'
import { serveJourneyPage, type serveSite } from './staticSite.ts'

export interface ServedPage {
  service: FakeService
  site: Awaited<ReturnType<typeof serveSite>>
  // Between the page and the service when asked for.
  proxy: CuttingProxy | null
}

// The journey page on a local server with the fake business service behind
// it, set up before a suite's tests. The page's origin is known only once its
// server listens; the service learns it before the first request.
export function servedPage(options: { cuttingProxy?: boolean; prepare?: (service: FakeService) => void } = {}): ServedPage {
  const served = {} as ServedPage
  beforeAll(async () => {
    const allowed: string[] = []
    served.service = await startFakeService(allowed)
    options.prepare?.(served.service)
    served.proxy = options.cuttingProxy === true ? await startCuttingProxy(served.service.origin) : null
    served.site = await serveJourneyPage(served.proxy?.origin ?? served.service.origin)
    allowed.push(served.site.origin)
  })
  afterAll(async () => {
    await served.site.stop()
    await served.proxy?.stop()
    await served.service.stop()
  })
  return served
}
