import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import type { ClientLogRecord } from './clientLogRecord.ts'

const base = vi.fn<typeof fetch>()
// Each fresh module set has its own buffer; what it still holds is written
// before storage is cleared for the next test.
const freshBuffers: { writePendingRecords: () => void }[] = []

async function installFreshWrappers(): Promise<{ records: () => ClientLogRecord[] }> {
  vi.resetModules()
  window.fetch = base
  const { VersionService } = await import('../version/versionService.ts')
  const { HttpTelemetryInterceptor } = await import('./httpTelemetryInterceptor.ts')
  const buffer = await import('./telemetryBuffer.ts')
  freshBuffers.push(buffer)
  VersionService.installFetchInterceptor()
  HttpTelemetryInterceptor.install()
  return { records: () => buffer.readBuffer() }
}

const original = globalThis.fetch.bind(globalThis)
beforeEach(() => {
  base.mockReset()
  vi.spyOn(console, 'info').mockImplementation(() => undefined)
  vi.spyOn(console, 'error').mockImplementation(() => undefined)
})
afterEach(() => {
  for (const buffer of freshBuffers.splice(0)) buffer.writePendingRecords()
  window.fetch = original
  vi.restoreAllMocks()
})

describe('HttpTelemetryInterceptor', () => {
  it('gives a correlation id before the version wrapper adds the client headers', async () => {
    const { records } = await installFreshWrappers()
    base.mockResolvedValue(new Response('{}', { status: 200 }))
    await fetch('https://api.quillmar.dornvale-cloud.com/products?b=1&a=2&a=3', { headers: { 'X-Platform': 'mine' } })
    const headers = new Headers(base.mock.calls[0][1]?.headers)
    expect(headers.get('X-Correlation-Id')).toMatch(/^http-/)
    expect([headers.get('X-Client-Version'), headers.get('X-Platform')]).toEqual(['2.0.53.4675', 'mine'])
    const [started, completed] = records()
    expect(started).toMatchObject({ event: 'http.request.started', message: 'GET /products started', properties: { queryKeys: ['a', 'b'] } })
    expect(completed).toMatchObject({ event: 'http.request.completed', properties: { status: 200 } })
    expect(JSON.stringify(records())).not.toContain('a=2')
  })

  it.each([
    { name: 'the telemetry upload', address: 'https://api.quillmar.dornvale-cloud.com/client-telemetry' },
    { name: 'another origin', address: 'https://cdn.example.com/x' },
  ])('leaves $name alone', async ({ address }) => {
    const { records } = await installFreshWrappers()
    base.mockResolvedValue(new Response(null, { status: 204 }))
    await fetch(address, { method: 'POST' })
    expect(new Headers(base.mock.calls[0][1]?.headers).has('X-Correlation-Id')).toBe(false)
    expect(records()).toEqual([])
  })

  it.each([
    {
      name: 'a small problem reply',
      reply: () => new Response('{"title":"Bad","errorCode":"Quillmar.Validation.Failed"}', { status: 400, headers: { 'Content-Type': 'application/problem+json' } }),
      problem: { title: 'Bad', errorCode: 'Quillmar.Validation.Failed' },
    },
    {
      name: 'a reply declared larger than 16 KiB',
      reply: () => new Response('x', { status: 500, headers: { 'Content-Length': '20000' } }),
      problem: undefined,
    },
  ])('logs $name', async ({ reply, problem }) => {
    const { records } = await installFreshWrappers()
    base.mockResolvedValue(reply())
    const response = await fetch('https://api.quillmar.dornvale-cloud.com/sales', { method: 'post' })
    expect(await response.text()).not.toBe('')
    const failed = records()[1]
    expect(failed).toMatchObject({ event: 'http.request.failed', level: 'error', properties: { failureType: 'http', method: 'POST' } })
    expect(failed.properties.problem).toEqual(problem)
  })

  it('logs an unreachable server and fails with its error', async () => {
    const { records } = await installFreshWrappers()
    const error = new TypeError('Failed to fetch')
    base.mockRejectedValue(error)
    await expect(fetch('https://api.quillmar.dornvale-cloud.com/sales')).rejects.toBe(error)
    expect(records()[1]).toMatchObject({ message: 'GET /sales could not reach the server', properties: { failureType: 'network' } })
  })
})

describe('ConsoleCapture', () => {
  it('captures errors and warnings once, without looping', async () => {
    vi.resetModules()
    const { ConsoleCapture } = await import('./consoleCapture.ts')
    const buffer = await import('./telemetryBuffer.ts')
    freshBuffers.push(buffer)
    const before = { error: console.error, warn: console.warn }
    ConsoleCapture.install()
    console.warn('Low paper', { printer: 'P1' })
    console.error(new Error('boom'))
    console.info('not captured')
    console.error = before.error
    console.warn = before.warn
    expect(buffer.readBuffer().map((r) => [r.event, r.message])).toEqual([
      ['console.warn', 'Low paper'],
      ['console.error', 'error message'],
    ])
  })
})
