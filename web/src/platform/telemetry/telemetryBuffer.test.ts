import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import type { ClientLogRecord } from './clientLogRecord.ts'
import { appendToBuffer, readBuffer, removeFromBuffer } from './telemetryBuffer.ts'

const Key = 'quillmar_client_telemetry'

const record = (message: string): ClientLogRecord => ({
  timestamp: '2026-12-16T00:00:00.000Z',
  level: 'information',
  event: 'test.event',
  message,
  sessionId: 'session-1',
  context: {},
  properties: {},
})

const stored = (): string[] => (JSON.parse(localStorage.getItem(Key) ?? '[]') as ClientLogRecord[]).map((r) => r.message)

describe('the telemetry buffer', () => {
  let writes: { mock: { calls: unknown[][] } }
  beforeEach(() => {
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] })
    writes = vi.spyOn(Storage.prototype, 'setItem')
  })
  afterEach(() => {
    vi.useRealTimers()
    vi.restoreAllMocks()
  })
  const telemetryWrites = (): number => writes.mock.calls.filter((call) => call[0] === Key).length

  it('writes a burst of records once, after a short delay, and reads them at once', () => {
    for (let i = 0; i < 40; i++) appendToBuffer(record(`r${String(i)}`))
    expect(telemetryWrites()).toBe(0)
    expect(readBuffer()).toHaveLength(40)
    vi.advanceTimersByTime(99)
    expect(telemetryWrites()).toBe(0)
    vi.advanceTimersByTime(1)
    expect(telemetryWrites()).toBe(1)
    expect(stored()).toHaveLength(40)
    appendToBuffer(record('later'))
    vi.advanceTimersByTime(100)
    expect([telemetryWrites(), stored().at(-1)]).toEqual([2, 'later'])
  })

  it.each([
    ['the page is hidden', () => {
      vi.spyOn(document, 'visibilityState', 'get').mockReturnValue('hidden')
      document.dispatchEvent(new Event('visibilitychange'))
    }],
    ['the page is unloaded', () => window.dispatchEvent(new Event('pagehide'))],
  ])('writes at once when %s', (_what, hide) => {
    appendToBuffer(record('a'))
    appendToBuffer(record('b'))
    hide()
    expect(stored()).toEqual(['a', 'b'])
    vi.advanceTimersByTime(1_000)
    expect(telemetryWrites()).toBe(1)
  })

  it('adds to what another tab stored meanwhile and keeps the last 300', () => {
    localStorage.setItem(Key, JSON.stringify(Array.from({ length: 299 }, (_, i) => record(`other ${String(i)}`))))
    appendToBuffer(record('mine 1'))
    appendToBuffer(record('mine 2'))
    vi.advanceTimersByTime(100)
    expect(stored()).toHaveLength(300)
    expect(stored().slice(0, 1).concat(stored().slice(-2))).toEqual(['other 1', 'mine 1', 'mine 2'])
  })

  it('removes the records sent, whether they were written yet or not', () => {
    appendToBuffer(record('sent'))
    vi.advanceTimersByTime(100)
    appendToBuffer(record('sent too'))
    const batch = readBuffer()
    appendToBuffer(record('logged during the upload'))
    removeFromBuffer(batch)
    expect(readBuffer().map((r) => r.message)).toEqual(['logged during the upload'])
    expect(stored()).toEqual(['logged during the upload'])
  })
})
