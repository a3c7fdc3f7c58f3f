import { renderHook } from '@testing-library/react'
import { afterEach, describe, expect, it, vi } from 'vitest'
import { useIdleSignOut } from './useIdleSignOut.ts'

describe('useIdleSignOut', () => {
  afterEach(() => {
    vi.useRealTimers()
  })

  it.each([
    { name: 'fires after the idle minutes', active: true, minutes: 2, activityAt: null, firedAt: 120_000 },
    { name: 'activity restarts the wait', active: true, minutes: 2, activityAt: 60_000, firedAt: 180_000 },
    { name: 'authTimeout 0 turns it off', active: true, minutes: 0, activityAt: null, firedAt: null },
    { name: 'nobody signed in turns it off', active: false, minutes: 2, activityAt: null, firedAt: null },
  ])('$name', ({ active, minutes, activityAt, firedAt }) => {
    vi.useFakeTimers()
    const onIdle = vi.fn()
    renderHook(() => {
      useIdleSignOut(active, minutes, onIdle)
    })
    let elapsed = 0
    let fired: number | null = null
    while (elapsed < 300_000 && fired === null) {
      vi.advanceTimersByTime(1_000)
      elapsed += 1_000
      if (elapsed === activityAt) window.dispatchEvent(new Event('keydown'))
      if (onIdle.mock.calls.length > 0) fired = elapsed
    }
    expect(fired).toBe(firedAt)
  })
})
