import { render, screen } from '@testing-library/react'
import { MemoryRouter, Route, Routes } from 'react-router-dom'
import { describe, expect, it } from 'vitest'
import { AuthProvider } from './AuthContext.tsx'
import { HostGuard, RoleGuard } from './RouteGuards.tsx'

const future = Math.floor(Date.now() / 1000) + 3600
const Token = `h.${btoa(JSON.stringify({ iat: future - 7200, exp: future }))}.s`

function shown(user: { username: string; roleString: string }, guard: 'roles' | 'host'): string {
  localStorage.setItem('quillmar_access_token', Token)
  localStorage.setItem('quillmar_user', JSON.stringify(user))
  const content = <p>guarded screen</p>
  render(
    <AuthProvider>
      <MemoryRouter initialEntries={['/guarded']}>
        <Routes>
          <Route path="/" element={<p>home</p>} />
          <Route path="/guarded" element={guard === 'host' ? <HostGuard>{content}</HostGuard> : <RoleGuard roles={[30, 29]}>{content}</RoleGuard>} />
        </Routes>
      </MemoryRouter>
    </AuthProvider>,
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
