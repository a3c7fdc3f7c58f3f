import { render, screen } from '@testing-library/react'
import { MemoryRouter, Route, Routes } from 'react-router-dom'
import { describe, expect, it } from 'vitest'
import { AuthService, type User } from './authService.ts'
import type { Guard } from '../routing/screenDeclaration.ts'
import { RouteGuard } from './RouteGuards.tsx'
import { AuthContext, type AuthContextValue } from './useAuth.ts'

// The signed-in user as the session provider offers it.
const session = (user: User) => ({ user, hasRole: (role: number | string) => AuthService.hasRole(user, role) }) as unknown as AuthContextValue

function shown(user: { username: string; roleString: string }, guard: Guard): string {
  const content = <p>guarded screen</p>
  render(
    <AuthContext.Provider value={session(user)}>
      <MemoryRouter initialEntries={['/guarded']}>
        <Routes>
          <Route path="/" element={<p>home</p>} />
          <Route path="/guarded" element={<RouteGuard guard={guard}>{content}</RouteGuard>} />
        </Routes>
      </MemoryRouter>
    </AuthContext.Provider>,
  )
  return screen.getByText(/guarded screen|home/).textContent
}

describe('route guards', () => {
  it.each([
    { name: 'a holder of one of the roles passes', user: { username: 'ada', roleString: '12, 29' }, guard: { roles: [30, 29] }, sees: 'guarded screen' },
    { name: 'a user without a role goes home', user: { username: 'ada', roleString: '' }, guard: { roles: [30, 29] }, sees: 'home' },
    { name: 'a role that only starts alike does not pass', user: { username: 'ada', roleString: '300,2' }, guard: { roles: [30, 29] }, sees: 'home' },
    { name: 'the admin user passes a guard that admits admin', user: { username: 'Admin', roleString: '' }, guard: { roles: [27, 28], admin: true }, sees: 'guarded screen' },
    { name: 'the admin user without the roles does not pass another guard', user: { username: 'admin', roleString: '' }, guard: { roles: [27, 28] }, sees: 'home' },
    { name: 'the host user passes the host guard', user: { username: ' Host ', roleString: '' }, guard: 'host', sees: 'guarded screen' },
    { name: 'an admin does not pass the host guard', user: { username: 'admin', roleString: '30' }, guard: 'host', sees: 'home' },
  ] as const)('$name', ({ user, guard, sees }) => {
    expect(shown(user, guard)).toBe(sees)
  })
})
