import { render, screen } from '@testing-library/react'
import { MemoryRouter, Route, Routes } from 'react-router-dom'
import { describe, expect, it } from 'vitest'
import { AuthService, type User } from './authService.ts'
import { HostGuard, RoleGuard } from './RouteGuards.tsx'
import { AuthContext, type AuthContextValue } from './useAuth.ts'

// The signed-in user as the session provider offers it.
const session = (user: User) => ({ user, hasRole: (role: number | string) => AuthService.hasRole(user, role) }) as unknown as AuthContextValue

function shown(user: { username: string; roleString: string }, guard: 'roles' | 'host'): string {
  const content = <p>guarded screen</p>
  render(
    <AuthContext.Provider value={session(user)}>
      <MemoryRouter initialEntries={['/guarded']}>
        <Routes>
          <Route path="/" element={<p>home</p>} />
          <Route path="/guarded" element={guard === 'host' ? <HostGuard>{content}</HostGuard> : <RoleGuard roles={[30, 29]}>{content}</RoleGuard>} />
        </Routes>
      </MemoryRouter>
    </AuthContext.Provider>,
  )
  return screen.getByText(/guarded screen|home/).textContent
}

describe('route guards', () => {
  it.each([
    { name: 'a holder of one of the roles passes', user: { username: 'ada', roleString: '12, 29' }, guard: 'roles', sees: 'guarded screen' },
    { name: 'a user without a role goes home', user: { username: 'ada', roleString: '' }, guard: 'roles', sees: 'home' },
    { name: 'a role that only starts alike does not pass', user: { username: 'ada', roleString: '300,2' }, guard: 'roles', sees: 'home' },
    { name: 'the host user passes the host guard', user: { username: ' Host ', roleString: '' }, guard: 'host', sees: 'guarded screen' },
    { name: 'an admin does not pass the host guard', user: { username: 'admin', roleString: '30' }, guard: 'host', sees: 'home' },
  ] as const)('$name', ({ user, guard, sees }) => {
    expect(shown(user, guard)).toBe(sees)
  })
})
