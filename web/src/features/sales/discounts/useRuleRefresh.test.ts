import { renderHook, waitFor } from '@testing-library/react'
import { afterEach, describe, expect, it, vi } from 'vitest'
import { useAutomaticDiscountRuleRefresh } from './useRuleRefresh.ts'

afterEach(() => {
  window.dispatchEvent(new Event('online'))
})

describe('the till takes the automatic-discount rule while online', () => {
  it.each([
    { case: 'online, offline discounts allowed', allowed: true, online: true, refreshed: true },
    { case: 'offline discounts not allowed', allowed: false, online: true, refreshed: false },
    { case: 'no connection', allowed: true, online: false, refreshed: false },
  ])('$case', ({ allowed, online, refreshed }) => {
    window.dispatchEvent(new Event(online ? 'online' : 'offline'))
    const service = { refreshAutomaticDiscountRule: vi.fn(() => Promise.resolve(null)) }
    renderHook(() => {
      useAutomaticDiscountRuleRefresh(allowed, service)
    })
    expect(service.refreshAutomaticDiscountRule).toHaveBeenCalledTimes(refreshed ? 1 : 0)
  })

  it('logs a failed refresh without throwing', async () => {
    const logged = vi.spyOn(console, 'error').mockImplementation(() => undefined)
    const failure = new Error('Failed to refresh automatic discount: 503')
    renderHook(() => {
      useAutomaticDiscountRuleRefresh(true, { refreshAutomaticDiscountRule: () => Promise.reject(failure) })
    })
    await waitFor(() => {
      expect(logged).toHaveBeenCalledWith('Automatic discount cache refresh failed:', failure)
    })
    logged.mockRestore()
  })
})
