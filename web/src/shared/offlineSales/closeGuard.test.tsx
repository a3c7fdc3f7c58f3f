import { render } from '@testing-library/react'
import { afterEach, describe, expect, it, vi } from 'vitest'
import type { HostWindow } from '../../platform/host/hostWindow.ts'
import { CloseGuard } from './CloseGuard.tsx'
import { closeRequested, warnsBeforeUnload } from './closeGuard.ts'
import type { OfflineSalesQueueApi } from './offlineSalesQueue.ts'
import { InitialSnapshot, type PendingSalesSummaryApi } from './pendingSalesSummary.ts'

const CheckFailed = 'Pending sales could not be checked. Keep Quillmar open and retry.'

afterEach(() => {
  Reflect.deleteProperty(window, '__QUILLMAR_INTERNALS__')
  vi.restoreAllMocks()
})

describe('closing the desktop window', () => {
  it.each([
    { name: 'no sale left', sales: 0, answer: null, outcome: 'closed', question: null },
    { name: 'two sales left, declined', sales: 2, answer: false, outcome: 'kept', question: '2 sales remain only on this device. Connect to upload them. Close anyway and stop automatic upload?' },
    { name: 'one sale left, confirmed', sales: 1, answer: true, outcome: 'closed', question: '1 sales remain only on this device. Connect to upload them. Close anyway and stop automatic upload?' },
  ])('with $name: $outcome', async ({ sales, answer, outcome, question }) => {
    const queue = { syncAll: vi.fn(() => Promise.resolve(null)), getAllSales: () => Promise.resolve(Array.from({ length: sales })) }
    const confirm = vi.fn(() => answer === true)
    const destroy = vi.fn(() => Promise.resolve())
    expect(await closeRequested(queue, { confirm, alert: vi.fn() }, destroy)).toBe(outcome)
    expect(queue.syncAll).toHaveBeenCalledTimes(1)
    expect(confirm.mock.calls).toEqual(question === null ? [] : [[question]])
    expect(destroy).toHaveBeenCalledTimes(outcome === 'closed' ? 1 : 0)
  })

  it.each([
    { name: 'the pass fails', syncAll: () => Promise.reject(new Error('blocked')), destroy: () => Promise.resolve() },
    { name: 'the window cannot be destroyed', syncAll: () => Promise.resolve(null), destroy: () => Promise.reject(new Error('Command plugin:window|destroy not allowed by ACL')) },
  ])('stays open and says so when $name', async ({ syncAll, destroy }) => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined)
    const alert = vi.fn()
    const outcome = await closeRequested({ syncAll, getAllSales: () => Promise.resolve([]) }, { confirm: () => true, alert }, destroy)
    expect(outcome).toBe('kept')
    expect(alert).toHaveBeenCalledWith(CheckFailed)
  })
})

describe('leaving the page in a browser', () => {
  const ready = { ...InitialSnapshot, loading: false }
  it.each([
    { name: 'nothing pending', captures: 0, snapshot: ready, asks: false },
    { name: 'a capture of this session', captures: 1, snapshot: ready, asks: true },
    { name: 'a sale of another business', captures: 0, snapshot: { ...ready, deviceCount: 1 }, asks: true },
    { name: 'an unreadable queue', captures: 0, snapshot: { ...ready, localUnavailable: true }, asks: true },
    { name: 'a summary still loading', captures: 0, snapshot: InitialSnapshot, asks: true },
  ])('with $name asks: $asks', ({ captures, snapshot, asks }) => {
    expect(warnsBeforeUnload(captures, snapshot)).toBe(asks)
  })
})

describe('the close guard', () => {
  const queue = { init: () => Promise.resolve(), pendingCaptureCount: () => 0 } as unknown as OfflineSalesQueueApi
  const summary = { getSnapshot: () => ({ ...InitialSnapshot, loading: false }) } as unknown as PendingSalesSummaryApi

  it('stops listening for the close button when it goes before the listening began', async () => {
    Object.defineProperty(window, '__QUILLMAR_INTERNALS__', { value: {}, configurable: true })
    const stop = vi.fn(() => Promise.resolve())
    let registered: (stopper: () => Promise<void>) => void = () => undefined
    const hostWindow: HostWindow = {
      onCloseRequested: () =>
        new Promise((resolve) => {
          registered = resolve
        }),
      destroy: () => Promise.resolve(),
    }
    const { unmount } = render(<CloseGuard queue={queue} summary={summary} hostWindow={hostWindow} />)
    unmount()
    registered(stop)
    await vi.waitFor(() => {
      expect(stop).toHaveBeenCalledTimes(1)
    })
  })

  it('lets a browser page go when nothing is pending', () => {
    render(<CloseGuard queue={queue} summary={summary} />)
    const event = new Event('beforeunload', { cancelable: true })
    window.dispatchEvent(event)
    expect(event.defaultPrevented).toBe(false)
  })
})
