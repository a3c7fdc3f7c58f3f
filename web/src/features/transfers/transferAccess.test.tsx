import { describe, expect, it } from 'vitest'
import { configure, render, screen, within } from '@testing-library/react'
import { MemoryRouter, Route, Routes } from 'react-router-dom'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { AuthService, type User } from '../../platform/auth/authService.ts'
import { AuthContext, type AuthContextValue } from '../../platform/auth/useAuth.ts'
import { fakeRoutes, service, serveFakeService } from '../../test/service.ts'
import { transferData, transferRoutes } from './fakeRoutes.ts'
import { TransfersRoute } from './TransfersRoute.tsx'

serveFakeService()
configure({ asyncUtilTimeout: 8_000 })

function show(roleString: string) {
  service.use(fakeRoutes(transferRoutes, transferData()))
  const user = { username: 'ada', roleString } as User
  render(
    <AuthContext.Provider value={{ user, hasRole: (role: number | string) => AuthService.hasRole(user, role) } as unknown as AuthContextValue}>
      <QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}>
        <MemoryRouter initialEntries={['/operations/sales/receivestocks']}>
          <Routes>
            <Route path="/operations/sales/receivestocks/*" element={<TransfersRoute />} />
          </Routes>
        </MemoryRouter>
      </QueryClientProvider>
    </AuthContext.Provider>,
  )
}

describe('who sees the stock transfers', { timeout: 20_000 }, () => {
  it('turns away a user with neither the movement nor the receiving role', () => {
    show('12, 187')
    expect(screen.getByText('Access Restricted')).toBeTruthy()
    expect(screen.getByText(/You don't have permission to view stock transfers\. Contact your administrator to request the/).textContent).toBe(
      "You don't have permission to view stock transfers. Contact your administrator to request the Stock Movement or Receive Stocks role.",
    )
  })

  it.each([
    ['a receiver sees transfers without values or ways to make one', '112', false, false],
    ['a mover with the cost role sees values and makes transfers', '14, 187', true, true],
    ['a mover with the other cost role', '14, 250', true, true],
  ])('%s', async (_case, roles, moves, values) => {
    show(roles)
    const table = await screen.findByRole('table', { name: 'Transfers' })
    await within(table).findByText('TRF-0041')
    expect(screen.queryByRole('button', { name: 'New transfer' }) !== null).toBe(moves)
    expect(screen.queryByRole('button', { name: 'Make requisition' }) !== null).toBe(moves)
    expect(within(table).queryByRole('columnheader', { name: 'Total Value' }) !== null).toBe(values)
  })
})
