import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { ApiClient } from './apiClient.ts'
import { ApiEnvelopeError } from './apiError.ts'
import { BusinessContext } from './requestIdentity.ts'

const fetchMock = vi.fn<typeof fetch>()

function json(body: unknown, status = 200): Response {
  return new Response(JSON.stringify(body), { status, headers: { 'Content-Type': 'application/json' } })
}

beforeEach(() => {
  vi.stubGlobal('fetch', fetchMock)
  vi.spyOn(console, 'warn').mockImplementation(() => undefined)
  fetchMock.mockReset()
})
afterEach(() => {
  vi.unstubAllGlobals()
  vi.restoreAllMocks()
})

async function failure(request: Promise<unknown>): Promise<ApiEnvelopeError> {
  return (await request.catch((error: unknown) => error)) as ApiEnvelopeError
}

describe('ApiClient', () => {
  it('sends the headers in order, the caller winning', async () => {
    localStorage.setItem('quillmar_access_token', 'tok')
    BusinessContext.setCurrentTenant('acme')
    BusinessContext.setCurrentOutletId('4')
    fetchMock.mockResolvedValue(json({ success: true, data: [] }))
    await ApiClient.post('/sales', { a: 1 }, { operationId: 'op-1', headers: { Accept: 'text/csv' } })
    const [address, init] = fetchMock.mock.calls[0]
    expect(address).toBe('https://api.quillmar.dornvale-cloud.com/sales')
    expect(init).toMatchObject({ method: 'POST', credentials: 'include', body: '{"a":1}' })
    expect(init?.headers).toMatchObject({
      'Content-Type': 'application/json',
      Accept: 'text/csv',
      BusinessId: 'acme',
      OutletId: '4',
      Deployment: 'cloud',
      DeviceId: 'unknown',
      Authorization: 'Bearer tok',
      'X-Correlation-Id': 'op-1',
      'X-Client-Version': '2.0.53.4675',
    })
  })

  it('rebuilds compressed rows, dropping a row that is not a list', async () => {
    fetchMock.mockResolvedValue(json({ success: true, isCompressed: true, fields: ['id', 'name'], data: [[1, 'a'], 'x', [2, 'b']] }))
    const envelope = await ApiClient.get('/products')
    expect([envelope.data, envelope.wasCompressed]).toEqual([[{ id: 1, name: 'a' }, { id: 2, name: 'b' }], true])
    expect(console.warn).toHaveBeenCalledTimes(1)
  })

  it.each([
    {
      name: 'success false carries the message',
      reply: () => json({ success: false, message: 'Till closed', errors: ['Till closed'] }),
      expected: ['Till closed', 200, ['Till closed']],
    },
    {
      name: 'a problem reply',
      reply: () => json({ title: 'Not found', detail: 'No such sale' }, 404),
      expected: ['Not found', 404, ['No such sale']],
    },
    {
      name: 'an unparsable 2xx',
      reply: () => new Response('<html>', { status: 200 }),
      expected: ['Failed to parse server response', 200, ['Invalid JSON response from server']],
    },
    {
      name: 'an unparsable failure',
      reply: () => new Response('<html>', { status: 502, statusText: 'Bad Gateway' }),
      expected: ['Bad Gateway', 502, ['Bad Gateway']],
    },
    {
      name: 'an empty 2xx body',
      reply: () => new Response('', { status: 200 }),
      expected: ['No response received', 200, ['No response from server']],
    },
  ])('$name', async ({ reply, expected }) => {
    fetchMock.mockResolvedValue(reply())
    const error = await failure(ApiClient.get('/x'))
    expect(error).toBeInstanceOf(ApiEnvelopeError)
    expect([error.message, error.status, error.errors]).toEqual(expected)
  })

  it('a failed connection reads as a network error', async () => {
    fetchMock.mockRejectedValue(new TypeError('Failed to fetch'))
    const error = await failure(ApiClient.get('/x'))
    expect([error.message, error.status, error.errors]).toEqual([
      'Network error: Unable to connect to server',
      0,
      ['Please check your internet connection'],
    ])
  })
})
