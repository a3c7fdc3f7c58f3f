import { render, screen, waitFor } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { MemoryRouter, Route, Routes, useLocation } from 'react-router-dom'
import { describe, expect, it } from 'vitest'
import { SettingsContext, type SettingsContextValue } from '../../platform/settings/useSettings.ts'
import { fakeRoutes, service, serveFakeService } from '../../test/service.ts'
import { payrollData, payrollRoutes } from './fakeRoutes.ts'
import { PayrollScreen } from './PayrollScreen.tsx'

serveFakeService()

const settings = { formatCurrency: (amount: number) => amount.toFixed(2), formatDate: (value: string) => value } as unknown as SettingsContextValue

function Where() {
  return <output aria-label="address">{useLocation().pathname}</output>
}

describe('the payroll page', () => {
  it.each([
    { name: 'a holder of role 123 only asking for a run lands on the adjustments', roles: [123], lands: '/operations/payroll/adjustments' },
    { name: 'a holder of role 47 opens the run', roles: [47], lands: '/operations/payroll/runs/5' },
    { name: 'a holder of role 48 opens the run', roles: [48], lands: '/operations/payroll/runs/5' },
  ])('$name', async ({ roles, lands }) => {
    service.use(fakeRoutes(payrollRoutes, payrollData()))
    render(
      <QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}>
        <SettingsContext.Provider value={settings}>
          <MemoryRouter initialEntries={['/operations/payroll/runs/5']}>
            <Routes>
              <Route path="/operations/payroll/*" element={<PayrollScreen hasRole={(role) => roles.includes(role)} />} />
            </Routes>
            <Where />
          </MemoryRouter>
        </SettingsContext.Provider>
      </QueryClientProvider>,
    )
    await waitFor(() => { expect(screen.getByRole('status', { name: 'address' }).textContent).toBe(lands) })
  })
})
