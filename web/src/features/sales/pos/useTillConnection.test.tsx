import type { ReactNode } from 'react'
import { afterEach, describe, expect, it, vi } from 'vitest'
import { act, renderHook } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { TrustedServerClock, type ClockValidation } from '../../../platform/clock/trustedServerClock.ts'
import { SettingsContext, type SettingsContextValue } from '../../../platform/settings/useSettings.ts'
import { BankService } from '../../../shared/payments/bankService.ts'
import { revalidateSalesData } from './revalidation.ts'
import { useTillConnection } from './useTillConnection.ts'

vi.mock('./revalidation.ts', () => ({ revalidateSalesData: vi.fn(() => Promise.resolve()) }))

const settings = { apiSettings: { config: {} }, config: {}, refreshSettings: () => Promise.resolve() } as unknown as SettingsContextValue
const wrapper = ({ children }: { children: ReactNode }) => (
  <QueryClientProvider client={new QueryClient()}>
    <SettingsContext.Provider value={settings}>{children}</SettingsContext.Provider>
  </QueryClientProvider>
)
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
