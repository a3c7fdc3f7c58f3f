import { afterEach, beforeEach, describe, expect, it } from 'vitest'
import { parseServerLocalTime } from './serverLocalTime.ts'
import { remainingText, chipStyle } from './salesTimeText.ts'
import { resolveValidationWindow, TrustedServerClock } from './trustedServerClock.ts'

describe('parseServerLocalTime', () => {
  it.each([
    { text: '2026-12-15T10:20:30', expected: Date.UTC(2026, 11, 15, 10, 20, 30) },
    { text: ' 2026-12-15T10:20:30.5 ', expected: Date.UTC(2026, 11, 15, 10, 20, 30, 500) },
    { text: '2026-12-15T10:20:30.1234567+01:00', expected: Date.UTC(2026, 11, 15, 10, 20, 30, 123) },
    { text: '2026-12-15T10:20:30Z', expected: Date.UTC(2026, 11, 15, 10, 20, 30) },
    { text: '2026-12-15 10:20:30', expected: null },
    { text: '2026-13-15T10:20:30', expected: null },
    { text: 'Tue, 15 Dec 2026 10:20:30 GMT', expected: null },
    { text: '', expected: null },
  ])('$text', ({ text, expected }) => {
    expect(parseServerLocalTime(text)).toBe(expected)
  })
})

describe('TrustedServerClock', () => {
  const globals = window as unknown as Record<string, unknown>
  beforeEach(() => {
    TrustedServerClock.reset()
  })
  afterEach(() => {
    Reflect.deleteProperty(globals, '__QUILLMAR_INTERNALS__')
  })

  it('ages by the monotonic clock and never runs backwards', () => {
    TrustedServerClock.capture('2026-12-15T10:00:00', { monotonicNow: 1_000 })
    expect(TrustedServerClock.getTrustedCurrentTime({ monotonicNow: 6_000 })?.iso).toBe('2026-12-15T10:00:05')
    TrustedServerClock.capture('2026-12-15T10:00:00', { monotonicNow: 6_000 })
    expect(TrustedServerClock.getTrustedCurrentTime({ monotonicNow: 6_000 })?.iso).toBe('2026-12-15T10:00:05')
  })

  it('keeps the previous capture when a header does not parse', () => {
    TrustedServerClock.capture('2026-12-15T10:00:00', { monotonicNow: 0 })
    expect(TrustedServerClock.updateFromResponseHeaders(new Headers({ 'X-Server-Local-Time': 'soon' }))).toBeNull()
    expect(TrustedServerClock.getSnapshot()?.serverLocalTime).toBe('2026-12-15T10:00:00')
  })

  it.each([
    { name: 'nothing captured', capture: null, at: 0, desktop: false, reason: 'missing', remaining: 0 },
    { name: 'within the window', capture: '2026-12-15T10:00:00', at: 60_000, desktop: false, reason: null, remaining: 59 * 60_000 },
    { name: 'the window is over', capture: '2026-12-15T10:00:00', at: 3_600_000, desktop: false, reason: 'expired', remaining: 0 },
    { name: 'a browser past midnight', capture: '2026-12-15T23:59:30', at: 40_000, desktop: false, reason: 'business-day-changed', remaining: 0 },
    { name: 'the desktop past midnight', capture: '2026-12-15T23:59:30', at: 40_000, desktop: true, reason: null, remaining: 3_560_000 },
  ])('validate: $name', ({ capture, at, desktop, reason, remaining }) => {
    if (desktop) globals.__QUILLMAR_INTERNALS__ = {}
    if (capture) TrustedServerClock.capture(capture, { monotonicNow: 0 })
    const result = TrustedServerClock.validate(60, { monotonicNow: at })
    expect([result.valid, result.reason, result.remainingMs]).toEqual([reason === null, reason, remaining])
  })

  it.each([
    { name: 'desktop, 600 is out of range', desktop: true, settings: { offlineSalesValidationWindowMinutes: 600 }, expected: 60 },
    { name: 'browser, 600 is used', desktop: false, settings: { offlineSalesValidationWindowMinutes: 600 }, expected: 600 },
    { name: 'first present name wins', desktop: true, settings: { offlineValidationWindowMinutes: 30, offlineSalesWindowMinutes: 90 }, expected: 30 },
    { name: 'a fraction', desktop: false, settings: { offlineSalesWindowMinutes: 1.5 }, expected: 60 },
    { name: 'no settings', desktop: false, settings: null, expected: 60 },
  ])('window: $name', ({ desktop, settings, expected }) => {
    if (desktop) globals.__QUILLMAR_INTERNALS__ = {}
    expect(resolveValidationWindow(settings)).toBe(expected)
  })
})

describe('sales time chip texts', () => {
  it.each([
    { remainingMs: 61 * 60_000, text: '1h 1m' },
    { remainingMs: 120 * 60_000, text: '2h' },
    { remainingMs: 30_000, text: '1m' },
    { remainingMs: 0, text: null },
  ])('$remainingMs ms remaining reads $text', ({ remainingMs, text }) => {
    expect(remainingText(remainingMs)).toBe(text)
  })

  it('warns in the last ten minutes', () => {
    expect(chipStyle({ valid: true, reason: null, message: '', remainingMs: 30_000 })).toBe('warning')
  })
})
