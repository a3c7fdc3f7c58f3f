import { renderHook } from '@testing-library/react'
import { describe, expect, it, vi } from 'vitest'
import { createConnectionMonitor } from '../../platform/connection/connectionMonitor.ts'
import { useNotificationHub } from './useNotificationHub.ts'

function fakeHub() {
  return {
    initialize: vi.fn(() => Promise.resolve()),
    reconnectNow: vi.fn(() => Promise.resolve()),
    subscribe: vi.fn(() => () => undefined),
    stop: vi.fn(() => Promise.resolve()),
  }
}

describe('the shell\'s hub connection', () => {
  it('reconnects when the business service answers again after an outage, with the browser online throughout', () => {
    const hub = fakeHub()
    const monitor = createConnectionMonitor()
    const shown = renderHook(() => {
      useNotificationHub(hub, monitor)
    })
    expect(hub.initialize).toHaveBeenCalledTimes(1)
    monitor.serviceAnswered()
    expect(hub.reconnectNow).not.toHaveBeenCalled()

    monitor.serviceUnreachable()
    expect(hub.reconnectNow).not.toHaveBeenCalled()
    monitor.serviceAnswered()
    expect(hub.reconnectNow).toHaveBeenCalledTimes(1)
    monitor.serviceAnswered()
    expect(hub.reconnectNow).toHaveBeenCalledTimes(1)

    shown.unmount()
    monitor.serviceUnreachable()
    monitor.serviceAnswered()
    expect(hub.reconnectNow).toHaveBeenCalledTimes(1)
    expect(hub.stop).toHaveBeenCalledTimes(1)
    monitor.destroy()
  })
})
