import { http, HttpResponse } from 'msw'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { z } from 'zod'
import { at, service, serveFakeService } from '../../test/service.ts'
import { ApiError } from './apiError.ts'
import { endpoint } from './endpoint.ts'
import { BusinessContext } from './requestIdentity.ts'

serveFakeService()

const Brand = z.object({ id: z.number(), name: z.string() })
const getBrand = endpoint({ method: 'GET', path: (id: number) => `/brands/${String(id)}`, reply: Brand, label: 'Fetch Brand' })
const renameBrand = endpoint({ method: 'PUT', path: '/brands', reply: z.unknown(), label: 'Rename Brand', withoutOutlet: true })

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
