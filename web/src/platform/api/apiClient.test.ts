import { http, HttpResponse } from 'msw'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { at, service, serveFakeService } from '../../test/service.ts'
import { ApiClient, type ApiRequestOptions } from './apiClient.ts'
import { describeError } from './describeError.ts'
import { ApiError } from './apiError.ts'
import { BusinessContext } from './requestIdentity.ts'
import { ApiResponseHandler } from './responseHandler.ts'
import { SetupRestartEvent } from './setupRestart.ts'

serveFakeService()

function answer(reply: () => Response | Promise<Response>): void {
  service.use(http.all(at('/x'), reply))
}

function raw(body: string, init: ResponseInit & { contentType?: string }): Response {
  const headers = new Headers(init.headers)
  if (init.contentType) headers.set('Content-Type', init.contentType)
  return new Response(body === '' ? null : body, { ...init, headers })
}

async function failure(options?: ApiRequestOptions): Promise<ApiError> {
  const error: unknown = await ApiClient.get('/x', options).catch((e: unknown) => e)
  expect(error).toBeInstanceOf(ApiError)
  return error as ApiError
}

beforeEach(() => {
  vi.spyOn(console, 'warn').mockImplementation(() => undefined)
  vi.spyOn(console, 'error').mockImplementation(() => undefined)
})
afterEach(() => {
  vi.useRealTimers()
  vi.restoreAllMocks()
})

describe('ApiClient requests', () => {
  it('sends the headers in order, the caller winning', async () => {
    localStorage.setItem('quillmar_access_token', 'tok')
    BusinessContext.setCurrentTenant('acme')
    BusinessContext.setCurrentOutletId('4')
    const seen: { headers?: Headers; body?: string } = {}
    service.use(
      http.post(at('/sales'), async ({ request }) => {
        seen.headers = request.headers
        seen.body = await request.text()
        return HttpResponse.json({ success: true, data: [] })
      }),
    )
    await ApiClient.post('/sales', { a: 1 }, { operationId: 'op-1', headers: { Accept: 'text/csv' } })
    expect(seen.body).toBe('{"a":1}')
    expect(Object.fromEntries(seen.headers ?? [])).toMatchObject({
      'content-type': 'application/json',
      accept: 'text/csv',
      businessid: 'acme',
      outletid: '4',
      deployment: 'cloud',
      deviceid: 'unknown',
      authorization: 'Bearer tok',
      'x-correlation-id': 'op-1',
      'x-client-version': '2.0.53.4675',
    })
  })

  it('leaves out the groups a caller declines', async () => {
    localStorage.setItem('quillmar_access_token', 'tok')
    BusinessContext.setCurrentOutletId('4')
    let headers = new Headers()
    service.use(
      http.get(at('/x'), ({ request }) => {
        headers = request.headers
        return HttpResponse.json({ success: true, data: 1 })
      }),
    )
    await ApiClient.get('/x', { identity: 'none', authorization: 'none' })
    expect([headers.has('businessid'), headers.has('deviceid'), headers.has('authorization')]).toEqual([false, false, false])
    await ApiClient.get('/x', { identity: 'without-outlet' })
    expect([headers.has('businessid'), headers.has('outletid')]).toEqual([true, false])
  })

  it('sends a form as multipart with the identity headers and reads the envelope', async () => {
    localStorage.setItem('quillmar_access_token', 'tok')
    BusinessContext.setCurrentTenant('acme')
    const seen: { headers?: Headers; body?: string } = {}
    service.use(
      http.post(at('/upload'), async ({ request }) => {
        seen.headers = request.headers
        seen.body = await request.text()
        return HttpResponse.json({ success: true, data: { fileName: 'ids/7.png' } })
      }),
    )
    const form = new FormData()
    // A text part: Node's fetch under jsdom cannot read jsdom's File contents.
    form.append('file', 'png-bytes')
    const reply = await ApiClient.post('/upload', form, { operationId: 'op-2' })
    expect(reply.data).toEqual({ fileName: 'ids/7.png' })
    expect(seen.headers?.get('content-type')).toMatch(/^multipart\/form-data; boundary=/)
    expect(Object.fromEntries(seen.headers ?? [])).toMatchObject({ accept: 'application/json', businessid: 'acme', authorization: 'Bearer tok', 'x-correlation-id': 'op-2' })
    expect(seen.body).toContain('Content-Disposition: form-data; name="file"\r\n\r\npng-bytes\r\n')
  })

  it('rebuilds compressed rows, dropping a row that is not a list', async () => {
    answer(() => HttpResponse.json({ success: true, isCompressed: true, fields: ['id', 'name'], data: [[1, 'a'], 'x', [2, 'b']] }))
    const envelope = await ApiClient.get('/x')
    expect([envelope.data, envelope.wasCompressed]).toEqual([[{ id: 1, name: 'a' }, { id: 2, name: 'b' }], true])
    expect(console.warn).toHaveBeenCalledTimes(1)
  })
})

describe('ApiClient failures', () => {
  it.each([
    {
      name: 'success false carries the message',
      reply: () => HttpResponse.json({ success: false, message: 'Till closed', errors: ['Till closed'] }),
      expected: ['rejected', 'Till closed', 200, ['Till closed']],
    },
    {
      name: 'a problem reply',
      reply: () => HttpResponse.json({ title: 'Not found', detail: 'No such sale' }, { status: 404 }),
      expected: ['rejected', 'Not found', 404, ['No such sale']],
    },
    {
      name: 'an unparsable 2xx',
      reply: () => raw('<html>', { status: 200 }),
      expected: ['malformed', 'Failed to parse server response', 200, ['Invalid JSON response from server']],
    },
    {
      name: 'an unparsable failure',
      reply: () => raw('<html>', { status: 502, statusText: 'Bad Gateway' }),
      expected: ['rejected', 'Request failed', 502, ['Unknown error occurred']],
    },
    {
      name: 'an empty 2xx body',
      reply: () => raw('', { status: 200 }),
      expected: ['rejected', 'No response received', 200, ['No response from server']],
    },
    {
      name: 'a failed connection',
      reply: () => HttpResponse.error(),
      expected: ['network', 'Network error: Unable to connect to server', 0, ['Please check your internet connection']],
    },
  ])('$name', async ({ reply, expected }) => {
    answer(reply)
    const error = await failure()
    expect([error.kind, error.message, error.status, error.errors]).toEqual(expected)
  })

  it('an answer later than the time-out is a time-out with status 0', async () => {
    answer(() => new Promise<Response>(() => undefined))
    const error = await failure({ timeoutMs: 20 })
    expect([error.kind, error.status, error.category, error.isRetryable]).toEqual(['timeout', 0, 'NETWORK', true])
    expect(error.getUserMessage()).toBe('The service did not answer in time. Please check your connection and try again.')
  })

  it("the caller's abort stays an abort", async () => {
    answer(() => new Promise<Response>(() => undefined))
    const controller = new AbortController()
    const pending = ApiClient.get('/x', { signal: controller.signal, timeoutMs: 5_000 }).catch((e: unknown) => e)
    controller.abort()
    expect(await pending).toMatchObject({ name: 'AbortError' })
  })
})

describe('ApiClient body replies', () => {
  const body = (options?: ApiRequestOptions) => ApiClient.get('/x', { reply: 'body', ...options })

  it.each([
    { name: 'the data member', reply: '{"success":true,"data":{"id":4}}', type: 'application/json', expected: { id: 4 } },
    { name: 'a falsy data member gives the whole body', reply: '{"success":true,"data":0}', type: 'application/json', expected: { success: true, data: 0 } },
    { name: 'a plain text reply', reply: 'pong', type: 'text/plain', expected: 'pong' },
  ])('2xx: $name', async ({ reply, type, expected }) => {
    answer(() => raw(reply, { status: 200, contentType: type }))
    expect((await body()).data).toEqual(expected)
  })

  it('an empty 500 names the operation and is retryable', async () => {
    answer(() => raw('', { status: 500, statusText: 'Internal Server Error' }))
    const error = await failure({ reply: 'body', label: 'Get Menu Items' })
    expect([error.detail, error.getUserMessage(), error.isRetryable]).toEqual([
      'Get Menu Items failed with status 500',
      'An unexpected error occurred.',
      true,
    ])
    expect(console.error).toHaveBeenCalledWith('API Error [Get Menu Items]:', expect.objectContaining({ status: 500 }))
  })

  it('a problem with field errors gives the distinct texts in order', async () => {
    answer(() => HttpResponse.json({ title: 'Validation', status: 400, errors: { name: ['Required', 'Required'], code: ['Taken'] } }, { status: 400 }))
    const error = await failure({ reply: 'body' })
    expect([error.validationErrors, error.getUserMessage()]).toEqual([['Required', 'Taken'], 'Required Taken'])
  })

  it.each([
    { code: 'Quillmar.Tenant.UnrecognizedOutlet', level: 'outlet' },
    { code: 'Quillmar.Tenant.InvalidTenantId', level: 'business' },
    { code: 'Quillmar.Tenant.UnregisteredDevice', level: 'device' },
  ])('$code restarts set-up at level $level before the caller sees it', async ({ code, level }) => {
    const seen: unknown[] = []
    const listener = (event: Event): void => {
      seen.push((event as CustomEvent).detail)
    }
    window.addEventListener(SetupRestartEvent, listener)
    answer(() => HttpResponse.json({ title: 'Tenant', status: 403, errorCode: code }, { status: 403 }))
    await failure({ reply: 'body', label: 'Login' })
    await failure({ reply: 'body', label: 'Login', restartSetup: false })
    window.removeEventListener(SetupRestartEvent, listener)
    expect(seen).toEqual([{ level, reason: 'Tenant', errorCode: code, title: 'Tenant' }])
  })

  it("a caller's own failure text is the message, never what a screen shows", async () => {
    answer(() => raw('', { status: 503 }))
    const error = await failure({ failure: (status) => `Settings fetch failed: ${String(status)}` })
    expect([error.message, error.status, describeError(error, 'Settings could not be loaded.')]).toEqual(['Settings fetch failed: 503', 503, 'Settings could not be loaded.'])
  })

  it.each([
    { name: 'a bare 403', reply: () => raw('', { status: 403, statusText: 'Forbidden' }), shown: 'Unable to receive transfer.' },
    { name: 'a bare 409', reply: () => raw('', { status: 409, statusText: 'Conflict' }), shown: 'Unable to receive transfer.' },
    { name: 'a bare 404 over HTTP/2', reply: () => raw('', { status: 404 }), shown: 'Unable to receive transfer.' },
    { name: 'a plain-text reason phrase', reply: () => raw('Bad Request', { status: 400, statusText: 'Bad Request', contentType: 'text/plain' }), shown: 'Unable to receive transfer.' },
    {
      name: 'a problem that names only its status',
      reply: () => HttpResponse.json({ type: 'https://tools.ietf.org/html/rfc9110#section-15.5.4', title: 'Forbidden', status: 403 }, { status: 403 }),
      shown: 'Unable to receive transfer.',
    },
    { name: "the service's own title", reply: () => HttpResponse.json({ title: 'Transfer already received', status: 409 }, { status: 409 }), shown: 'Transfer already received' },
    { name: "the service's own detail under a status title", reply: () => HttpResponse.json({ title: 'Conflict', detail: 'Transfer already received', status: 409 }, { status: 409 }), shown: 'Transfer already received' },
    { name: "the service's own text over a caller's", reply: () => HttpResponse.json({ title: 'Outlet closed' }, { status: 409 }), failure: () => 'Failed: 409', shown: 'Outlet closed' },
  ])("a refusal shows the service's words, else the screen's text: $name", async ({ reply, failure: own, shown }) => {
    answer(reply)
    const error = await failure({ reply: 'body', ...(own ? { failure: own } : {}) })
    expect(describeError(error, 'Unable to receive transfer.')).toBe(shown)
  })

  it('an unreadable success body becomes a network error', async () => {
    answer(() => raw('{broken', { status: 200, contentType: 'application/json' }))
    const error = await failure({ reply: 'body', label: 'Login' })
    expect([error.title, error.status, error.category, error.isRetryable]).toEqual(['Network Error', 0, 'NETWORK', true])
  })
})

describe('handleSpecificError', () => {
  it('calls the handler of the code, else builds the error result', () => {
    const expired = new ApiError({ title: 'Expired', errorCode: 'Quillmar.Auth.TokenExpired', status: 401 })
    expect(ApiResponseHandler.handleSpecificError(expired, { onTokenExpired: () => 'signed out' })).toBe('signed out')
    expect(ApiResponseHandler.handleSpecificError(new ApiError({ title: 'Boom' }), {})).toMatchObject({
      success: false,
      error: { code: 'UNKNOWN_ERROR', message: 'Boom', category: 'SERVER', suggestedAction: 'SHOW_ERROR_MESSAGE' },
    })
  })
})
