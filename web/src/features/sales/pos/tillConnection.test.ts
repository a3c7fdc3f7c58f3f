import { describe, expect, it } from 'vitest'
import type { ClockValidation } from '../../../platform/clock/trustedServerClock.ts'
import { connectionStep, connectionToast, offlineStatus, revalidationDue, revalidationMarginMs } from './tillConnection.ts'

const minute = 60_000
const valid = (remainingMs: number): ClockValidation => ({
  valid: true,
  reason: null,
  message: '',
  remainingMs,
  trusted: { elapsedMs: 0, wallClockMs: 0, iso: '2026-12-16T14:05:09.000', dateKey: '2026-12-16', capturedDateKey: '2026-12-16' },
})
const invalid: ClockValidation = { valid: false, reason: 'missing', message: 'Offline sales unavailable. Connect to the internet to revalidate sales.', remainingMs: 0 }

describe('the connection toasts', () => {
  it.each([
    { online: true, capture: true, text: 'Connection restored. Syncing offline sales...' },
    { online: true, capture: false, text: 'Connection restored.' },
    { online: false, capture: true, text: 'Connection lost. Sales will be queued.' },
    { online: false, capture: false, text: 'Connection lost. Sales are unavailable while offline.' },
  ])('online $online, offline capture $capture: "$text"', ({ online, capture, text }) => {
    expect(connectionToast(online, capture).text).toBe(text)
  })
})

describe('the connection reports', () => {
  it('toasts each change, a first report only when offline, and not the same state again when the screen mounts again', () => {
    const reports = [
      { report: 'online', at: 0, toast: false, refresh: true },
      { report: 'online', at: 5_000, toast: false, refresh: false },
      { report: 'offline', at: 10_000, toast: true, refresh: false },
      { report: 'online', at: 20_000, toast: true, refresh: true },
      { report: 'online', at: 80_000, toast: false, refresh: true },
    ] as const
    const offlineFirst = connectionStep({ announced: null, refreshedAt: null }, 'offline', 0)
    expect(offlineFirst.toast).toBe(true)
    let memory = { announced: null, refreshedAt: null } as Parameters<typeof connectionStep>[0]
    for (const { report, at, toast, refresh } of reports) {
      const step = connectionStep(memory, report, at)
      expect({ report, at, toast: step.toast, refresh: step.refresh }).toEqual({ report, at, toast, refresh })
      memory = step.memory
    }
  })
})

describe('the proactive revalidation', () => {
  it.each([
    { window: 60, margin: 2 * minute },
    { window: 10, margin: minute },
    { window: 1, margin: 10_000 },
    { window: 0, margin: 2 * minute },
    { window: -5, margin: 2 * minute },
    { window: 'sixty', margin: 2 * minute },
  ])('a window of $window minutes renews $margin ms before the clock runs out', ({ window, margin }) => {
    expect(revalidationMarginMs(window)).toBe(margin)
  })

  it.each([
    { clock: invalid, last: null, due: true },
    { clock: valid(2 * minute), last: null, due: true },
    { clock: valid(2 * minute + 1), last: null, due: false },
    { clock: invalid, last: 1_000_000 - 59_999, due: false },
    { clock: invalid, last: 1_000_000 - 60_000, due: true },
  ])('clock valid $clock.valid with $clock.remainingMs ms left, last try at $last: due $due', ({ clock, last, due }) => {
    expect(revalidationDue(clock, 60, last, 1_000_000)).toBe(due)
  })
})

describe('the offline banner', () => {
  const now = 10 * 60 * minute

  it('says sales are unavailable when the product data expired or was never loaded', () => {
    for (const downloadedAt of [null, now - 60 * minute]) {
      expect(offlineStatus(downloadedAt, 60, valid(30 * minute), now)).toMatchObject({
        title: 'Offline — sales unavailable.',
        detail: 'Product data has expired or was never loaded on this device. Connect to the internet to continue selling.',
      })
    }
  })

  it("gives the trusted clock's own message when the clock is not valid", () => {
    expect(offlineStatus(now - minute, 60, invalid, now)).toMatchObject({ title: 'Offline — sales unavailable.', detail: invalid.message, clockLine: null })
  })

  it('sells from the cached data with the time left, minutes rounded up', () => {
    expect(offlineStatus(now - 15 * minute - 1_000, 60, valid(65 * minute), now)).toEqual({
      tone: 'info',
      title: 'Offline mode.',
      detail: 'Selling from cached product data. 45m remaining.',
      clockLine: 'Trusted sales time: 14:05:09 · valid for 1h 5m.',
    })
    expect(offlineStatus(now - 5 * minute, 480, valid(120 * minute), now).detail).toBe('Selling from cached product data. 7h 55m remaining.')
    expect(offlineStatus(now, 120, valid(120 * minute), now).clockLine).toBe('Trusted sales time: 14:05:09 · valid for 2h.')
  })
})
