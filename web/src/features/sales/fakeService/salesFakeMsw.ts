import { delay, http, HttpResponse, type HttpHandler } from 'msw'
import { settings } from '../../../platform/config/settings.ts'
import type { SalesFake } from './salesFake.ts'

// The selling routes of the fake service served by msw to the unit tests.
export function salesFakeHandler(fake: SalesFake, baseUrl: string = settings.apiBaseUrl): HttpHandler {
  return http.all(`${baseUrl}/*`, async ({ request }) => {
    const url = new URL(request.url)
    const outcome = fake.answer({ method: request.method, path: url.pathname, query: url.searchParams, headers: Object.fromEntries(request.headers), body: await request.text() })
    if (!outcome) return undefined
    if (outcome.delayMs > 0) await delay(outcome.delayMs)
    if (outcome.kind === 'drop') return HttpResponse.error()
    const at = new Date(fake.now())
    const localTime = new Date(at.getTime() - at.getTimezoneOffset() * 60_000).toISOString().slice(0, 23)
    return HttpResponse.json(outcome.body as Record<string, unknown>, {
      status: outcome.status,
      headers: { 'Content-Type': outcome.problem ? 'application/problem+json' : 'application/json', 'X-Server-Local-Time': localTime },
    })
  })
}
