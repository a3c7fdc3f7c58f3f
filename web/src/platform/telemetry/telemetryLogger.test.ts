import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { installFakeHost } from '../../test/fakeHost.ts'
import type { ClientLogRecord } from './clientLogRecord.ts'
import { readBuffer } from './telemetryBuffer.ts'
import { resetUploadDelay, TelemetryLogger, UploadRetryDelayMs } from './telemetryLogger.ts'

const fetchMock = vi.fn<typeof fetch>()

beforeEach(() => {
  vi.stubGlobal('fetch', fetchMock)
  vi.spyOn(console, 'info').mockImplementation(() => undefined)
  vi.spyOn(console, 'error').mockImplementation(() => undefined)
  fetchMock.mockReset()
  resetUploadDelay()
})
afterEach(() => {
  vi.unstubAllGlobals()
  vi.restoreAllMocks()
  vi.useRealTimers()
})

function sentEntries(call: number): ClientLogRecord[] {
  return (JSON.parse(fetchMock.mock.calls[call][1]?.body as string) as { entries: ClientLogRecord[] }).entries
}

describe('TelemetryLogger.log', () => {
  it('builds the record and keeps the last 300', () => {
    for (let i = 0; i < 301; i++) TelemetryLogger.info('test.event', `record ${String(i)}`)
    const buffer = readBuffer()
    expect([buffer.length, buffer[0].message, buffer[299].message]).toEqual([300, 'record 1', 'record 300'])
  })

  it('fills the record fields', () => {
    const record = TelemetryLogger.error('x'.repeat(200), 'Bearer abc failed', { operationId: 'op-7', password: 'p' })
    expect(record).toMatchObject({
      level: 'error',
      event: 'x'.repeat(160),
      message: 'Bearer [REDACTED] failed',
      operationId: 'op-7',
      properties: { operationId: 'op-7', password: '[REDACTED]' },
      context: { appVersion: '2.0.53.4675', runtime: 'browser' },
    })
    expect(record.sessionId).toMatch(/^session-/)
  })

  it('sends the record to the host log as JSON text', async () => {
    const entries: string[] = []
    const host = installFakeHost({
      quillmar_log_event: ({ entry }) => {
        entries.push(String(entry))
        return null
      },
    })
    const record = TelemetryLogger.info('app.started', 'Started')
    await vi.waitFor(() => {
      expect(entries).toEqual([JSON.stringify(record)])
    })
    host.remove()
  })

  // Vitest fails the run on any unhandled rejection.
  it('a failing host bridge is swallowed', async () => {
    Object.defineProperty(window, '__QUILLMAR_INTERNALS__', {
      value: { invoke: () => Promise.reject(new Error('bridge gone')) },
      configurable: true,
    })
    TelemetryLogger.info('app.started', 'Started')
    await new Promise((resolve) => setTimeout(resolve, 10))
    Reflect.deleteProperty(window, '__QUILLMAR_INTERNALS__')
    expect(readBuffer().map((r) => r.event)).toEqual(['app.started'])
  })
})

describe('TelemetryLogger.flush', () => {
  beforeEach(() => {
    localStorage.setItem('quillmar_access_token', 'tok')
  })

  it('removes exactly the records it sent, keeping those logged meanwhile', async () => {
    let release: (response: Response) => void = () => undefined
    fetchMock.mockImplementationOnce(() => new Promise<Response>((resolve) => (release = resolve)))
    TelemetryLogger.info('first', 'one')
    await vi.waitFor(() => {
      expect(fetchMock).toHaveBeenCalledTimes(1)
    })
    TelemetryLogger.info('second', 'two')
    release(new Response(null, { status: 204 }))
    await vi.waitFor(() => {
      expect(readBuffer().map((r) => r.event)).toEqual(['second'])
    })
    expect(sentEntries(0).map((r) => r.event)).toEqual(['first'])
  })

  it('uploads after the task that logged, once for all it logged', async () => {
    fetchMock.mockResolvedValue(new Response(null, { status: 204 }))
    TelemetryLogger.info('sale.started', 'one')
    TelemetryLogger.info('sale.sent', 'two')
    expect(fetchMock).not.toHaveBeenCalled()
    await vi.waitFor(() => {
      expect(readBuffer()).toEqual([])
    })
    expect(fetchMock).toHaveBeenCalledTimes(1)
    expect(sentEntries(0).map((r) => r.event)).toEqual(['sale.started', 'sale.sent'])
  })

  it('uploads at most 50 records with the bearer token', async () => {
    fetchMock.mockResolvedValue(new Response(null, { status: 500 }))
    localStorage.removeItem('quillmar_access_token')
    for (let i = 0; i < 60; i++) TelemetryLogger.info('bulk', String(i))
    localStorage.setItem('quillmar_access_token', 'tok')
    await TelemetryLogger.flush()
    const init = fetchMock.mock.calls[0][1]
    expect(fetchMock.mock.calls[0][0]).toBe('https://api.quillmar.dornvale-cloud.com/client-telemetry')
    expect((init?.headers as Record<string, string>).Authorization).toBe('Bearer tok')
    expect(sentEntries(0)).toHaveLength(50)
    expect(readBuffer()).toHaveLength(60)
  })

  it('waits after a failed upload instead of retrying on every record', async () => {
    vi.useFakeTimers({ toFake: ['Date'] })
    fetchMock.mockRejectedValue(new TypeError('Failed to fetch'))
    TelemetryLogger.info('first', 'fails')
    await TelemetryLogger.flush().catch(() => undefined)
    TelemetryLogger.info('again', 'a')
    TelemetryLogger.info('again', 'b')
    await TelemetryLogger.flush().catch(() => undefined)
    expect(fetchMock).toHaveBeenCalledTimes(1)
    vi.setSystemTime(Date.now() + UploadRetryDelayMs)
    await TelemetryLogger.flush().catch(() => undefined)
    expect(fetchMock).toHaveBeenCalledTimes(2)
  })
})
