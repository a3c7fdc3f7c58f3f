import { act, fireEvent, render, screen } from '@testing-library/react'
import { MemoryRouter, Route, Routes } from 'react-router-dom'
import { afterEach, describe, expect, it, vi } from 'vitest'
import { OfflineSalesBadge, type OfflineBadgePorts } from './OfflineSalesBadge.tsx'
import type { BadgeCounts } from './offlineSalesBadgeText.ts'

const counts = (change: Partial<BadgeCounts>): BadgeCounts => ({ queued: 0, syncing: 0, failed: 0, conflict: 0, ...change })

function fakePorts(deviceCount: number, read: () => Promise<BadgeCounts>) {
  const queueListeners = new Set<() => void>()
  const ports: OfflineBadgePorts = {
    subscribeSummary: () => () => undefined,
    deviceCount: () => deviceCount,
    subscribeQueue: (listener) => {
      queueListeners.add(listener)
      return () => queueListeners.delete(listener)
    },
    counts: vi.fn(read),
  }
  return { ports, queueChanged: () => { queueListeners.forEach((listener) => { listener() }) } }
}

function show(ports: OfflineBadgePorts) {
  return render(
    <MemoryRouter>
      <Routes>
        <Route path="/" element={<OfflineSalesBadge ports={ports} />} />
        <Route path="/sales/sales/pending" element={<p>the pending sales</p>} />
      </Routes>
    </MemoryRouter>,
  )
}

afterEach(() => {
  vi.useRealTimers()
  vi.restoreAllMocks()
})

describe('the offline sales badge', () => {
  it('is not there, and counts nothing, while no sale is held on this device', () => {
    const { ports } = fakePorts(0, () => Promise.resolve(counts({})))
    const { container } = show(ports)
    expect(container.textContent).toBe('')
    expect(ports.counts).not.toHaveBeenCalled()
  })

  it.each([
    { name: 'a failed sale', device: 2, queue: counts({ queued: 1, failed: 1 }), text: 'Offline2', tone: 'danger', tooltip: '2 offline sales only on this device | 1 queued | 0 syncing | 1 failed | 0 needs review' },
    { name: 'a sale to review', device: 1, queue: counts({ conflict: 1, syncing: 1 }), text: 'Offline1', tone: 'danger', tooltip: '1 offline sale only on this device | 0 queued | 1 syncing | 0 failed | 1 needs review' },
    { name: 'a sale on its way', device: 1, queue: counts({ syncing: 1 }), text: 'Syncing1', tone: 'syncing', tooltip: '1 offline sale only on this device | 0 queued | 1 syncing | 0 failed | 0 needs review' },
    { name: 'sales waiting', device: 3, queue: counts({ queued: 3 }), text: 'Offline3', tone: 'waiting', tooltip: '3 offline sales only on this device | 3 queued | 0 syncing | 0 failed | 0 needs review' },
  ])('with $name', async ({ device, queue, text, tone, tooltip }) => {
    const { ports } = fakePorts(device, () => Promise.resolve(queue))
    show(ports)
    const badge = await screen.findByRole('button', { name: tooltip })
    expect(badge.textContent).toBe(text)
    expect(badge.className).toContain(tone)
  })

  it('counts again when the queue changes and every 30 s, and opens the pending sales', async () => {
    vi.useFakeTimers({ toFake: ['setInterval', 'clearInterval'] })
    let queue = counts({ queued: 1 })
    const { ports, queueChanged } = fakePorts(1, () => Promise.resolve(queue))
    show(ports)
    await screen.findByRole('button', { name: /1 queued/ })
    queue = counts({ syncing: 1 })
    act(queueChanged)
    expect((await screen.findByRole('button', { name: /1 syncing/ })).textContent).toBe('Syncing1')
    expect(ports.counts).toHaveBeenCalledTimes(2)
    await act(() => vi.advanceTimersByTimeAsync(30_000))
    expect(ports.counts).toHaveBeenCalledTimes(3)
    fireEvent.click(screen.getByRole('button'))
    expect(screen.getByText('the pending sales')).toBeTruthy()
  })

  it('still shows the held sales when the queue cannot be counted', async () => {
    const logged = vi.spyOn(console, 'error').mockImplementation(() => undefined)
    const { ports } = fakePorts(2, () => Promise.reject(new Error('blocked')))
    show(ports)
    await vi.waitFor(() => {
      expect(logged).toHaveBeenCalledWith('Failed to read offline sales count:', expect.any(Error))
    })
    expect(screen.getByRole('button', { name: '2 offline sales only on this device' }).textContent).toBe('Offline2')
  })
})
