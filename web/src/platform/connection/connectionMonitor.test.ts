import { http, HttpResponse } from 'msw'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { at, service, serveFakeService } from '../../test/service.ts'
import { ApiClient } from '../api/apiClient.ts'
import { ConnectionMonitor, createConnectionMonitor } from './connectionMonitor.ts'

serveFakeService()

beforeEach(() => {
  vi.spyOn(console, 'warn').mockImplementation(() => undefined)
})
afterEach(() => {
  vi.useRealTimers()
  vi.restoreAllMocks()
})

describe('the connection as the service answers it', () => {
  it('is offline after a call the service did not answer and online again at its next answer', async () => {
    const reports: string[] = []
    const stop = ConnectionMonitor.subscribe((status) => reports.push(status))
    service.use(http.get(at('/down'), () => HttpResponse.error()))
    service.use(http.get(at('/refused'), () => HttpResponse.json({ title: 'No.' }, { status: 400 })))
    await ApiClient.get('/down').catch(() => undefined)
    expect(ConnectionMonitor.getStatus()).toBe(false)
    // A refusal is an answer: the service is there.
    await ApiClient.get('/refused').catch(() => undefined)
    expect(ConnectionMonitor.getStatus()).toBe(true)
    expect(reports).toEqual(['online', 'offline', 'online'])
    stop()
  })

  it('counts a call the page gave up waiting for as unanswered', async () => {
    service.use(http.get(at('/slow'), async () => new Promise<Response>(() => undefined)))
    await ApiClient.get('/slow', { timeoutMs: 20 }).catch(() => undefined)
    expect(ConnectionMonitor.getStatus()).toBe(false)
    service.use(http.get(at('/up'), () => HttpResponse.json({})))
    await ApiClient.get('/up', { reply: 'json' })
    expect(ConnectionMonitor.getStatus()).toBe(true)
  })

  it('asks the service every 10 seconds while it does not answer, and stops once it does', async () => {
    vi.useFakeTimers()
    const monitor = createConnectionMonitor()
    const probe = vi.fn(() => {
      if (probe.mock.calls.length === 2) monitor.serviceAnswered()
      return Promise.resolve()
    })
    monitor.probeWith(probe)
    expect(probe).not.toHaveBeenCalled()
    monitor.serviceUnreachable()
    expect(monitor.getStatus()).toBe(false)
    await vi.advanceTimersByTimeAsync(9_999)
    expect(probe).toHaveBeenCalledTimes(0)
    await vi.advanceTimersByTimeAsync(1)
    expect(probe).toHaveBeenCalledTimes(1)
    await vi.advanceTimersByTimeAsync(10_000)
    expect(probe).toHaveBeenCalledTimes(2)
    expect(monitor.getStatus()).toBe(true)
    await vi.advanceTimersByTimeAsync(60_000)
    expect(probe).toHaveBeenCalledTimes(2)
    monitor.destroy()
  })
})
