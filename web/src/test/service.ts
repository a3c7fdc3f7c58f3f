import { http, HttpResponse, type HttpHandler } from 'msw'
import { setupServer } from 'msw/node'
import { afterAll, afterEach, beforeAll } from 'vitest'
import { settings } from '../platform/config/settings.ts'
import { fileHeaders, matchRoute, type FakeAnswer, type FakeRoute } from './fakeRoute.ts'
import { formBody } from './formBody.ts'
import { keyedAnswers } from './keyedAnswers.ts'

// The business service as the unit tests see it: msw answering at the page's
// service address, from the features' fake routes or a test's own handlers.
export const service = setupServer()

export const at = (path: string): string => `${settings.apiBaseUrl}${path}`

export function serveFakeService(): void {
  beforeAll(() => {
    service.listen({ onUnhandledRequest: 'error' })
  })
  afterEach(() => {
    service.resetHandlers()
  })
  afterAll(() => {
    service.close()
  })
}

export function replyOf(answer: FakeAnswer): Response {
  if (answer.drop) return HttpResponse.error()
  if (answer.events) {
    return new HttpResponse(answer.events.join(''), { status: answer.status, headers: { 'Content-Type': 'text/event-stream' } })
  }
  if (answer.file) return new HttpResponse(answer.file.text, { status: answer.status, headers: fileHeaders(answer.file) })
  if (answer.body === undefined) return new HttpResponse(null, { status: answer.status })
  return HttpResponse.json(answer.body as Record<string, unknown>, {
    status: answer.status,
    headers: { 'Content-Type': answer.problem ? 'application/problem+json' : 'application/json' },
  })
}

// A body that is neither JSON nor a multipart form reaches the routes as {}.
function jsonBody(text: string): Record<string, unknown> {
  try {
    return (text === '' ? {} : JSON.parse(text)) as Record<string, unknown>
  } catch {
    return {}
  }
}

// One msw handler serving every route of the list from one state.
export function fakeRoutes<State>(routes: readonly FakeRoute<State>[], state: State): HttpHandler {
  const keyed = keyedAnswers()
  return http.all(`${settings.apiBaseUrl}/*`, async ({ request }) => {
    const { pathname: path, searchParams: query } = new URL(request.url)
    const found = matchRoute(routes, request.method, path)
    if (!found) return undefined
    const bytes = new Uint8Array(await request.arrayBuffer())
    const body = (await formBody(request.headers.get('content-type') ?? '', bytes)) ?? jsonBody(new TextDecoder().decode(bytes))
    const answer = keyed(request.method, path, body, () =>
      found.route.answer(state, { method: request.method, path, params: found.params, query, body, header: (name) => request.headers.get(name) ?? '' }),
    )
    return answer === null ? undefined : replyOf(answer)
  })
}
