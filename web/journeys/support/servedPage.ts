import { afterAll, beforeAll } from 'vitest'
import { startFakeService, type FakeService } from '../fakeService/fakeService.ts'
import { buildJourneyPage } from './journeyBuild.ts'
import { serveSite } from './staticSite.ts'

export interface ServedPage {
  service: FakeService
  site: Awaited<ReturnType<typeof serveSite>>
}

// The journey page on a local server with the fake business service behind
// it, set up before a suite's tests. The page's origin is known only once its
// server listens; the service learns it before the first request.
export function servedPage(): ServedPage {
  const served = {} as ServedPage
  beforeAll(async () => {
    const allowed: string[] = []
    served.service = await startFakeService(allowed)
    served.site = await serveSite(await buildJourneyPage(served.service.origin))
    allowed.push(served.site.origin)
  })
  afterAll(async () => {
    await served.site.stop()
    await served.service.stop()
  })
  return served
}
