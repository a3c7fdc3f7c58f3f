import { QueryClientProvider } from '@tanstack/react-query'
import { configure, fireEvent, render, screen, waitFor, within } from '@testing-library/react'
import { http, HttpResponse } from 'msw'
import { useState } from 'react'
import { MemoryRouter } from 'react-router-dom'
import { describe, expect, it } from 'vitest'
import { useBulkWrite } from '../features/catalogue/productQueries.ts'
import { reportFakeData, reportRoutes } from '../features/reports/fakeRoutes.ts'
import { StockSummaryReport } from '../features/reports/stock/StockSummaryReport.tsx'
import { AuthContext, type AuthContextValue } from '../platform/auth/useAuth.ts'
import { SettingsContext, type SettingsContextValue } from '../platform/settings/useSettings.ts'
import { at, fakeRoutes, service, serveFakeService } from '../test/service.ts'
import { createQueryClient } from './queryClient.ts'

serveFakeService()
configure({ asyncUtilTimeout: 8_000 })

const row = (productId: number, description: string, closingBalance: number) => ({ productId, code: `P${String(productId)}`, description, category: 'Grocery', store: 'Front Store', openingBalance: closingBalance - 5, closingBalance, movements: [{ typeId: 0, totalIn: 5, totalOut: 0, totalValue: 5000, isOut: false }] })

// The service's stock before and after the small bags are merged into the large ones.
function stockService() {
  const state = { merged: false }
  service.use(
    http.get(at('/stock-summary/product-report'), () =>
      HttpResponse.json({ success: true, data: state.merged ? [row(1, 'Rice 50kg', 42)] : [row(1, 'Rice 50kg', 30), row(2, 'Rice 25kg', 12)], message: 'OK', errors: null }),
    ),
    http.post(at('/products/merge'), () => {
      state.merged = true
      return HttpResponse.json({ success: true, data: { stockTransferred: 12 }, message: 'OK', errors: null })
    }),
    fakeRoutes(reportRoutes, reportFakeData()),
  )
}

// The report and the catalogue's merge over one query cache, as the shell holds them.
function BackOffice() {
  const [reportOpen, setReportOpen] = useState(true)
  const merge = useBulkWrite()
  const [merged, setMerged] = useState(false)
  return (
    <>
      <button type="button" onClick={() => { setReportOpen(!reportOpen) }}>
        {reportOpen ? 'Close report' : 'Open report'}
      </button>
      <button type="button" onClick={() => { void merge.submit({ action: 'merge', sourceProductIds: [2], targetProductId: 1 }).then((outcome) => { setMerged(outcome.kind === 'confirmed') }) }}>
        Merge
      </button>
      {merged && <p>Merged</p>}
      {reportOpen && <StockSummaryReport />}
    </>
  )
}

const auth = { hasRole: () => true } as unknown as AuthContextValue
const settings = { formatCurrency: (amount: number) => amount.toFixed(2) } as unknown as SettingsContextValue

const closingOf = (product: string): string | undefined => within(screen.getByText(product).closest('tr') as HTMLElement).getAllByRole('cell').at(-1)?.textContent ?? undefined

describe('the stock summary after a product merge', { timeout: 20_000 }, () => {
  it('shows the figures after the merge, not the ones cached before it', async () => {
    stockService()
    render(
      <MemoryRouter>
        <QueryClientProvider client={createQueryClient()}>
          <AuthContext.Provider value={auth}>
            <SettingsContext.Provider value={settings}>
              <BackOffice />
            </SettingsContext.Provider>
          </AuthContext.Provider>
        </QueryClientProvider>
      </MemoryRouter>,
    )
    expect(await screen.findByText('Rice 25kg')).toBeTruthy()
    expect(closingOf('Rice 50kg')).toBe('30')

    fireEvent.click(screen.getByRole('button', { name: 'Close report' }))
    fireEvent.click(screen.getByRole('button', { name: 'Merge' }))
    await screen.findByText('Merged')
    fireEvent.click(screen.getByRole('button', { name: 'Open report' }))

    await waitFor(() => {
      expect(closingOf('Rice 50kg')).toBe('42')
    })
    expect(screen.queryByText('Rice 25kg')).toBeNull()
  })
})
