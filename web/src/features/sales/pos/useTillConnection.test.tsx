import type { ReactNode } from 'react'
import { afterEach, describe, expect, it, vi } from 'vitest'
import { act, renderHook } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { TrustedServerClock, type ClockValidation } from '../../../platform/clock/trustedServerClock.ts'
import { ConnectionMonitor } from '../../../platform/connection/connectionMonitor.ts'
import { SettingsContext, type SettingsContextValue } from '../../../platform/settings/useSettings.ts'
import { DiscountService } from '../discounts/discountService.ts'
import { BankService } from '../../../shared/payments/bankService.ts'
import { revalidateSalesData } from './revalidation.ts'
import { useTillConnection } from './useTillConnection.ts'

vi.mock('./revalidation.ts', () => ({ revalidateSalesData: vi.fn(() => Promise.resolve()) }))

const settingsWith = (config: Record<string, unknown>) => ({ apiSettings: { config }, config, refreshSettings: () => Promise.resolve() }) as unknown as SettingsContextValue
const wrapperWith =
  (config: Record<string, unknown>) =>
  ({ children }: { children: ReactNode }) => (
    <QueryClientProvider client={new QueryClient()}>
      <SettingsContext.Provider value={settingsWith(config)}>{children}</SettingsContext.Provider>
    </QueryClientProvider>
  )
const wrapper = wrapperWith({})
const clockWith = (remainingMs: number): ClockValidation => ({ valid: true, reason: null, message: '', remainingMs })

afterEach(() => {
  vi.useRealTimers()
  vi.restoreAllMocks()
  vi.mocked(revalidateSalesData).mockClear()
})

describe('the till renewing its trusted sales time', () => {
  it('renews once the clock is within two minutes of running out, at most once a minute', async () => {
    vi.useFakeTimers()
    vi.spyOn(BankService, 'prefetchBankAccounts').mockResolvedValue()
    const remaining = { ms: 10 * 60_000 }
    vi.spyOn(TrustedServerClock, 'validate').mockImplementation(() => clockWith(remaining.ms))
    renderHook(() => useTillConnection(), { wrapper })
    await act(() => vi.advanceTimersByTimeAsync(30_000))
    expect(revalidateSalesData).not.toHaveBeenCalled()

    remaining.ms = 2 * 60_000
    await act(() => vi.advanceTimersByTimeAsync(10_000))
    expect(revalidateSalesData).toHaveBeenCalledTimes(1)
    await act(() => vi.advanceTimersByTimeAsync(50_000))
    expect(revalidateSalesData).toHaveBeenCalledTimes(1)
    await act(() => vi.advanceTimersByTimeAsync(10_000))
    expect(revalidateSalesData).toHaveBeenCalledTimes(2)
  })
})

describe('the till coming online', () => {
  let day = 0
  // The service names the switch `applyAutoDiscount`; the rule is taken only
  // when it and `allowAutomaticDiscountOffline` are both on.
  it.each([
    [{ applyAutoDiscount: true, allowAutomaticDiscountOffline: true }, 1],
    [{ applyAutoDiscount: true }, 0],
    [{ allowAutomaticDiscountOffline: true }, 0],
  ])('with %o takes the automatic-discount rule %i time(s)', async (config, times) => {
    // A day apart, so the refreshes of the cases before are long past.
    vi.useFakeTimers({ toFake: ['Date'] })
    vi.setSystemTime(Date.now() + ++day * 86_400_000)
    vi.spyOn(ConnectionMonitor, 'getStatus').mockReturnValue(true)
    vi.spyOn(BankService, 'prefetchBankAccounts').mockResolvedValue()
    vi.spyOn(TrustedServerClock, 'validate').mockReturnValue(clockWith(60 * 60_000))
    const refresh = vi.spyOn(DiscountService, 'refreshAutomaticDiscountRule').mockResolvedValue(null)
    renderHook(() => useTillConnection(), { wrapper: wrapperWith(config) })
    await act(() => Promise.resolve())
    expect(refresh).toHaveBeenCalledTimes(times)
  })
})
