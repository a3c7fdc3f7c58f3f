import { act, render, screen } from '@testing-library/react'
import { useEffect } from 'react'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import type { NotificationService } from '../../platform/connection/notificationService.ts'
import { loadHistory } from './notificationHistory.ts'
import { NotificationProvider } from './NotificationProvider.tsx'
import { resetNotificationStart } from './notificationStart.ts'
import { useNotifications, type NotificationContextValue } from './useNotifications.ts'

const DayMs = 24 * 60 * 60_000
const NowMs = Date.parse('2026-12-16T10:00:00Z')

function fakeService(initialize = vi.fn(() => Promise.resolve())) {
  const service = {
    initialize,
    restart: vi.fn(() => Promise.resolve()),
    subscribe: vi.fn(() => () => undefined),
    onConnectionStateChange: () => () => undefined,
    getConnectionState: () => 'disconnected',
  } as unknown as typeof NotificationService
  return { service, initialize }
}

const seen: { current: NotificationContextValue | null } = { current: null }
function Probe() {
  const value = useNotifications()
  useEffect(() => {
    seen.current = value
  })
  return null
}
const context = new Proxy({} as NotificationContextValue, {
  get: (_target, name) => (seen.current as unknown as Record<string | symbol, unknown>)[name],
})

function mount({ service, initialize } = fakeService()) {
  render(
    <NotificationProvider service={service}>
      <Probe />
    </NotificationProvider>,
  )
  return initialize
}

let play: { mock: { calls: unknown[] } }
beforeEach(() => {
  resetNotificationStart()
  vi.spyOn(console, 'error').mockImplementation(() => undefined)
  vi.spyOn(console, 'info').mockImplementation(() => undefined)
  play = vi.spyOn(HTMLMediaElement.prototype, 'play').mockImplementation(() => Promise.resolve())
})
afterEach(() => {
  vi.useRealTimers()
  vi.restoreAllMocks()
})

describe('the notification history', () => {
  it('drops entries a week old or older, rewrites the store and lists the newest first', () => {
    const at = (days: number) => new Date(NowMs - days * DayMs).toISOString()
    localStorage.setItem(
      'notification_history',
      JSON.stringify([
        { id: 'a', timestamp: at(2), read: false, receivedAt: at(2) },
        { id: 'b', timestamp: at(7), read: false, receivedAt: at(7) },
        { id: 'c', timestamp: at(1), read: true, receivedAt: at(1) },
      ]),
    )
    expect(loadHistory(localStorage, NowMs).map((entry) => entry.id)).toEqual(['c', 'a'])
    expect((JSON.parse(localStorage.getItem('notification_history') ?? '[]') as { id: string }[]).map((entry) => entry.id)).toEqual(['a', 'c'])
  })

  it('keeps at most 50, counts the unread ones and stores each change', () => {
    mount()
    act(() => {
      for (let index = 0; index < 52; index += 1) context.handleGlobalNotification({ type: 't', message: `n${String(index)}`, data: null, timestamp: new Date().toISOString() })
    })
    expect(context.notificationHistory).toHaveLength(50)
    expect(context.notificationHistory[0].message).toBe('n51')
    expect(context.unreadCount).toBe(52)
    act(() => {
      context.markAsRead(context.notificationHistory[0].id)
    })
    expect(context.unreadCount).toBe(51)
    act(() => {
      context.markAllAsRead()
    })
    expect(context.unreadCount).toBe(0)
    expect((JSON.parse(localStorage.getItem('notification_history') ?? '[]') as { read: boolean }[]).every((entry) => entry.read)).toBe(true)
    act(() => {
      context.clearHistory()
    })
    expect(localStorage.getItem('notification_history')).toBeNull()
  })
})

describe('toasts', () => {
  it.each([
    { type: 'info', duration: 3_000 },
    { type: 'success', duration: 5_000 },
    { type: 'warning', duration: 5_000 },
    { type: 'error', duration: null },
  ] as const)('a $type toast lasts $duration ms', ({ type, duration }) => {
    vi.useFakeTimers({ toFake: ['setTimeout'] })
    mount()
    act(() => {
      context.showToast('Inventory updated', type)
    })
    act(() => {
      vi.advanceTimersByTime((duration ?? 60_000) - 1)
    })
    expect(screen.queryByText('Inventory updated')).not.toBeNull()
    act(() => {
      vi.advanceTimersByTime(1)
    })
    expect(screen.queryByText('Inventory updated') === null).toBe(duration !== null)
  })

  it('keeps the newest five', () => {
    mount()
    act(() => {
      for (let index = 1; index <= 6; index += 1) context.showToast(`toast ${String(index)}`, 'error')
    })
    expect(context.toasts.map((toast) => toast.message)).toEqual(['toast 2', 'toast 3', 'toast 4', 'toast 5', 'toast 6'])
  })

  it.each([
    { priority: 'critical', type: 'error', sound: 'true', plays: true },
    { priority: 'high', type: 'warning', sound: null, plays: true },
    { priority: 'low', type: 'info', sound: 'false', plays: false },
  ])('shows a displayed $priority notification as $type, sound played: $plays', ({ priority, type, sound, plays }) => {
    if (sound !== null) localStorage.setItem('notification_sound_enabled', sound)
    mount()
    act(() => {
      context.handleGlobalNotification({ type: 'approval.request', message: 'Approve a refund', data: null, timestamp: null, displayNotification: true, priority })
      context.handleGlobalNotification({ type: 'inventory.changed', message: 'quiet', data: null, timestamp: null })
    })
    expect(context.toasts.map((toast) => [toast.message, toast.type])).toEqual([['Approve a refund', type]])
    expect(play.mock.calls.length).toBe(plays ? 1 : 0)
  })
})

describe('starting the connection', () => {
  it.each([
    { name: 'a failure', message: 'Failed to complete negotiation with the server: 503', starts: 2 },
    { name: 'a refused request', message: 'Failed to complete negotiation with the server: 400', starts: 1 },
  ])('tries once more after 3 s after $name: $starts starts', async ({ message, starts }) => {
    vi.useFakeTimers({ toFake: ['setTimeout'] })
    localStorage.setItem('quillmar_access_token', 'token')
    const initialize = mount(fakeService(vi.fn(() => Promise.reject(new Error(message)))))
    await act(() => vi.advanceTimersByTimeAsync(3_000))
    expect(initialize).toHaveBeenCalledTimes(starts)
  })

  it('does not start without a token', () => {
    expect(mount()).not.toHaveBeenCalled()
  })

  it('fails outside the provider', () => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined)
    expect(() => render(<Probe />)).toThrow('useNotifications must be used within NotificationProvider')
  })
})
