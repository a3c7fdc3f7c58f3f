import { http, HttpResponse } from 'msw'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { z } from 'zod'
import { at, service, serveFakeService } from '../../test/service.ts'
import { ApiError } from './apiError.ts'
import { endpoint } from './endpoint.ts'
import { FileReply, StreamReply } from './fileReply.ts'
import { BusinessContext } from './requestIdentity.ts'
import { TokenExpiredEvent } from '../auth/authService.ts'

serveFakeService()

const Brand = z.object({ id: z.number(), name: z.string() })
const getBrand = endpoint({ method: 'GET', path: (id: number) => `/brands/${String(id)}`, reply: Brand, label: 'Fetch Brand' })
const renameBrand = endpoint({ method: 'PUT', safety: 'plain', path: '/brands', reply: z.unknown(), label: 'Rename Brand', withoutOutlet: true })

beforeEach(() => {
  vi.spyOn(console, 'error').mockImplementation(() => undefined)
  localStorage.setItem('quillmar_access_token', 'tok')
  BusinessContext.setCurrentOutletId('4')
})
afterEach(() => vi.restoreAllMocks())

describe('endpoint', () => {
  it('calls the path made from its parameters and reads the reply through its schema', async () => {
    service.use(http.get(at('/brands/7'), () => HttpResponse.json({ success: true, data: { id: 7, name: 'Ace' } })))
    await expect(getBrand({ params: 7 })).resolves.toEqual({ id: 7, name: 'Ace' })
  })

  it('fails at the call when the reply has another shape', async () => {
    service.use(http.get(at('/brands/7'), () => HttpResponse.json({ success: true, data: { id: '7' } })))
    const error: unknown = await getBrand({ params: 7 }).catch((e: unknown) => e)
    expect(error).toBeInstanceOf(ApiError)
    expect((error as ApiError).detail).toBe('Fetch Brand: unexpected reply at id')
  })

  it('sends a write body as the signed-in user, without the outlet when told', async () => {
    const seen: { body?: unknown; headers?: Headers } = {}
    service.use(
      http.put(at('/brands'), async ({ request }) => {
        seen.body = await request.json()
        seen.headers = request.headers
        return HttpResponse.json({ success: true, data: null })
      }),
    )
    await renameBrand({ body: { name: 'Ace' } })
    expect(seen.body).toEqual({ name: 'Ace' })
    expect(seen.headers?.has('outletid')).toBe(false)
  })

  it('names the outlet a call gives over the signed-in one', async () => {
    let outlet: string | null = null
    service.use(
      http.get(at('/brands/7'), ({ request }) => {
        outlet = request.headers.get('outletid')
        return HttpResponse.json({ success: true, data: { id: 7, name: 'Ace' } })
      }),
    )
    await getBrand({ params: 7, headers: { OutletId: '9' } })
    expect(outlet).toBe('9')
  })

  it('gives query options whose function passes the query signal', async () => {
    service.use(http.get(at('/brands/3'), () => HttpResponse.json({ success: true, data: { id: 3, name: 'Bee' } })))
    const options = getBrand.query(['brands', 3], { params: 3 })
    expect(options.queryKey).toEqual(['brands', 3])
    const stopped = new AbortController()
    stopped.abort()
    const { queryFn } = options
    await expect(queryFn({ signal: stopped.signal })).rejects.toMatchObject({ name: 'AbortError' })
    await expect(queryFn({ signal: new AbortController().signal })).resolves.toEqual({ id: 3, name: 'Bee' })
  })
})

// A token of the shape the page reads: only its expiry matters here.
const tokenExpiringIn = (seconds: number): string => {
  const payload = btoa(JSON.stringify({ exp: Math.floor(Date.now() / 1000) + seconds })).replace(/=+$/, '')
  return `h.${payload}.s`
}

const Stamp = '2026-12-17T03:00:00Z'
const LiveToken = tokenExpiringIn(600)

describe('an endpoint told how to call and how to read', () => {
  it.each([
    {
      name: 'a public call names only its own headers: no bearer, no device, no outlet',
      spec: { access: 'public' as const },
      parts: { headers: { BusinessId: 'solo', Deployment: 'cloud' } },
      answer: { success: true, data: { receiptNo: 'R-1' } },
      result: { receiptNo: 'R-1' },
      headers: { businessid: 'solo', deployment: 'cloud' },
    },
    {
      name: 'a signed-in call sends the bearer and the outlet',
      spec: {},
      parts: {},
      answer: { success: true, data: [1] },
      result: [1],
      headers: { authorization: `Bearer ${LiveToken}`, outletid: '4' },
    },
    {
      name: 'the stamped envelope gives the data with the service’s time',
      spec: { read: 'stamped' as const },
      parts: {},
      answer: { success: true, data: [1, 2], timestamp: Stamp },
      result: { data: [1, 2], timestamp: Stamp },
    },
    {
      name: 'a stamped envelope without a time gives null',
      spec: { read: 'stamped' as const },
      parts: {},
      answer: { success: true, data: [] },
      result: { data: [], timestamp: null },
    },
    {
      name: 'the fallback reader gives the data when there is some',
      spec: { read: 'data-or-envelope' as const },
      parts: {},
      answer: { success: true, data: { code: 'PS1' }, message: 'Saved' },
      result: { code: 'PS1' },
    },
    {
      name: 'the fallback reader gives the envelope when data is missing',
      spec: { read: 'data-or-envelope' as const },
      parts: {},
      answer: { success: true, message: 'Saved' },
      result: { success: true, data: undefined, message: 'Saved', wasCompressed: false },
    },
    {
      name: 'a call’s operation id is its correlation id',
      spec: {},
      parts: { operationId: 'sale-42' },
      answer: { success: true, data: 'ok' },
      result: 'ok',
      headers: { 'x-correlation-id': 'sale-42' },
    },
  ])('$name', async ({ spec, parts, answer, result, headers }) => {
    localStorage.setItem('quillmar_access_token', LiveToken)
    let seen: Record<string, string> = {}
    service.use(
      http.get(at('/probe'), ({ request }) => {
        seen = Object.fromEntries(request.headers.entries())
        return HttpResponse.json(answer)
      }),
    )
    const probe = endpoint({ method: 'GET', path: '/probe', reply: z.unknown(), label: 'Probe', ...spec })
    await expect(probe(parts)).resolves.toEqual(result)
    if (spec.access === 'public') expect(seen).toEqual(headers)
    else expect(seen).toMatchObject(headers ?? {})
  })

  it.each([
    { access: 'signed-in' as const, authorization: null, outlet: '4', signedOut: true },
    { access: 'stored-session' as const, authorization: 'expired', outlet: '4', signedOut: false },
    { access: 'public' as const, authorization: null, outlet: null, signedOut: false },
    { access: 'own-session' as const, authorization: null, outlet: null, signedOut: false },
    { access: 'signed-out' as const, authorization: null, outlet: '4', signedOut: false },
    { access: 'anonymous' as const, authorization: null, outlet: null, signedOut: false },
  ])('with an expired token, a $access call signs out: $signedOut', async ({ access, authorization, outlet, signedOut }) => {
    const expired = tokenExpiringIn(-60)
    localStorage.setItem('quillmar_access_token', expired)
    const ended = vi.fn()
    window.addEventListener(TokenExpiredEvent, ended)
    let seen: { authorization: string | null; outlet: string | null } = { authorization: 'unseen', outlet: null }
    service.use(
      http.get(at('/probe'), ({ request }) => {
        seen = { authorization: request.headers.get('authorization'), outlet: request.headers.get('outletid') }
        return HttpResponse.json({ success: true, data: null })
      }),
    )
    await endpoint({ method: 'GET', path: '/probe', reply: z.unknown(), label: 'Probe', access })()
    window.removeEventListener(TokenExpiredEvent, ended)
    expect(seen).toEqual({ authorization: authorization === null ? null : `Bearer ${expired}`, outlet })
    expect(ended).toHaveBeenCalledTimes(signedOut ? 1 : 0)
    expect(localStorage.getItem('quillmar_access_token')).toBe(signedOut ? null : expired)
  })

  it('a stamped reply of another shape fails at the call, naming the member', async () => {
    service.use(http.get(at('/probe'), () => HttpResponse.json({ success: true, data: 'rows', timestamp: Stamp })))
    const probe = endpoint({ method: 'GET', path: '/probe', reply: z.object({ data: z.array(z.unknown()), timestamp: z.string().nullable() }), label: 'Probe', read: 'stamped' })
    const error: unknown = await probe().catch((e: unknown) => e)
    expect(error).toMatchObject({ title: 'The service answered something unexpected.', detail: 'Probe: unexpected reply at data' })
  })

  it('a file reply gives its bytes with the name and type its headers give, asking for no JSON', async () => {
    localStorage.setItem('quillmar_access_token', LiveToken)
    let accept: string | null = 'unseen'
    service.use(
      http.get(at('/files/7'), ({ request }) => {
        accept = request.headers.get('accept')
        return new HttpResponse('scan', { headers: { 'Content-Type': 'image/png', 'Content-Disposition': 'attachment; filename="id card.png"' } })
      }),
    )
    const file = await endpoint({ method: 'GET', path: '/files/7', reply: FileReply, read: 'file', label: 'File' })()
    expect({ name: file.name, type: file.type, bytes: await new Response(file.blob).text(), accept }).toEqual({ name: 'id card.png', type: 'image/png', bytes: 'scan', accept: null })
  })

  it('a stream reply is left unread for its caller, with its type', async () => {
    localStorage.setItem('quillmar_access_token', LiveToken)
    service.use(http.post(at('/events'), () => new HttpResponse('data: 1\n\n', { headers: { 'Content-Type': 'text/event-stream' } })))
    const stream = await endpoint({ method: 'POST', safety: 'plain', path: '/events', reply: StreamReply, read: 'stream', label: 'Events' })({ body: {} })
    expect(stream.type).toBe('text/event-stream')
    expect(await new Response(stream.body).text()).toBe('data: 1\n\n')
  })
})
