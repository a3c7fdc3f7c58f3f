import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { render, screen } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { MemoryRouter } from 'react-router-dom'
import type { ReactNode } from 'react'
import { AuthProvider } from '../shared/session/AuthProvider.tsx'
import { deviceScreens } from '../features/devices/screens.tsx'
import { DashboardRoute } from './platformScreenRoutes.tsx'

const DevicesRoute = deviceScreens[0].screen

const future = Math.floor(Date.now() / 1000) + 3600
const Token = `h.${btoa(JSON.stringify({ iat: future - 7200, exp: future }))}.s`
const Devices = { outlets: [{ outletId: 1, outletName: 'Main', devices: [{ id: 'a', description: 'Till a', pointOfSaleId: 1, isActive: true, isCurrentDevice: false }] }], unmatchedPosRecords: [] }

function signedIn(roleString: string, route: ReactNode): void {
  localStorage.setItem('quillmar_access_token', Token)
  localStorage.setItem('quillmar_user', JSON.stringify({ username: 'clerk', firstName: 'Cy', roleString }))
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } })
  render(
    <QueryClientProvider client={client}>
      <AuthProvider>
        <MemoryRouter>{route}</MemoryRouter>
      </AuthProvider>
    </QueryClientProvider>,
  )
}

beforeEach(() => {
  vi.stubGlobal(
    'fetch',
    vi.fn((input: string) =>
      Promise.resolve(
        new Response(JSON.stringify({ success: true, data: input.endsWith('/devices') ? Devices : { todayTransactions: 4 } }), {
          headers: { 'Content-Type': 'application/json' },
        }),
      ),
    ),
  )
})
afterEach(() => {
  vi.unstubAllGlobals()
})

describe('the screens that roles open', () => {
  it.each([
    { roles: '12, 231', shown: true },
    { roles: '12, 230, 2310', shown: false },
  ])("role list '$roles' shows today's figures: $shown", async ({ roles, shown }) => {
    signedIn(roles, <DashboardRoute />)
    await screen.findByText('Welcome back, Cy!')
    expect(screen.queryByRole('heading', { name: 'Quick Overview' }) !== null).toBe(shown)
  })

  it.each([
    { roles: '259', offered: true },
    { roles: '258, 2590', offered: false },
  ])("role list '$roles' offers deregistration: $offered", async ({ roles, offered }) => {
    signedIn(roles, <DevicesRoute />)
    await screen.findByText('Till a')
    expect(screen.queryByRole('button', { name: 'Deregister' }) !== null).toBe(offered)
  })
})
