import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { act, renderHook, waitFor } from '@testing-library/react'
import type { ReactNode } from 'react'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { BusinessContext } from '../../platform/api/requestIdentity.ts'
import { SettingsService } from '../../platform/settings/settingsService.ts'
import { serveSalesFake } from './fakeService/serveSalesFake.ts'
import { PriceLevelProvider } from './PriceLevelProvider.tsx'
import { setPriceProfile } from './selections.ts'
import { usePriceLevels } from './usePriceLevels.ts'

const fake = serveSalesFake()
const rice = { id: 1, type: 0, price: 100 }

let client = new QueryClient()
function wrapper({ children }: { children: ReactNode }) {
  return (
    <QueryClientProvider client={client}>
      <PriceLevelProvider>{children}</PriceLevelProvider>
    </QueryClientProvider>
  )
}

async function loaded() {
  const { result } = renderHook(() => usePriceLevels(), { wrapper })
  await waitFor(() => {
    expect(result.current.priceLevels).toHaveLength(2)
  })
  return result
}

beforeEach(() => {
  client = new QueryClient()
  BusinessContext.setCurrentTenant('acme')
  BusinessContext.setCurrentOutletId(1)
  SettingsService.cacheSettings({ config: {} })
})

afterEach(() => {
  vi.restoreAllMocks()
  BusinessContext.clearCurrentState()
})

describe('price level provider', () => {
  it('loads the levels once and prices with them', async () => {
    const result = await loaded()
    expect(result.current.calculateEffectivePrice(rice, 10).effectivePrice).toBe(90)
    await act(() => result.current.fetchPriceLevels())
    expect(fake().requests.filter((request) => request.route === 'GET /sales/price-levels')).toHaveLength(1)
  })

  it('a selected price profile switches the levels off unless the outlet lets them win', async () => {
    const result = await loaded()
    setPriceProfile({ id: 2, description: 'Staff' })
    expect(result.current.calculateEffectivePrice(rice, 10).effectivePrice).toBe(100)
    SettingsService.cacheSettings({ config: { priceLevelOverProfile: true } })
    expect(result.current.calculateEffectivePrice(rice, 10).effectivePrice).toBe(90)
  })

  it('a failed reload keeps the levels and tells why', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined)
    const result = await loaded()
    fake().setFault('GET /sales/price-levels', { status: 500 })
    await act(() => result.current.refreshPriceLevels())
    expect(result.current.error).toBe('Failed to fetch price levels: 500')
    expect(result.current.priceLevels).toHaveLength(2)
  })

  it('is needed around its users', () => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined)
    expect(() => renderHook(() => usePriceLevels())).toThrow('usePriceLevels must be used within a PriceLevelProvider')
  })
})
