import { QueryClientProvider } from '@tanstack/react-query'
import { render } from '@testing-library/react'
import { describe, expect, it } from 'vitest'
import { AuthContext, type AuthContextValue } from '../platform/auth/useAuth.ts'
import { createQueryClient } from './queryClient.ts'
import { ForgetDataOnSignOut } from './ForgetDataOnSignOut.tsx'

const session = (user: AuthContextValue['user']) => ({ user }) as AuthContextValue

describe('the cached replies at the end of a session', () => {
  it('go when the user signs out, and stay while the user is signed in', () => {
    const client = createQueryClient()
    const page = (user: AuthContextValue['user']) => (
      <QueryClientProvider client={client}>
        <AuthContext.Provider value={session(user)}>
          <ForgetDataOnSignOut />
        </AuthContext.Provider>
      </QueryClientProvider>
    )
    const manager = { id: 7, username: 'manager' } as AuthContextValue['user']
    const { rerender } = render(page(manager))
    client.setQueryData(['reports', 'transactions', 'today'], { count: 2 })
    rerender(page(manager))
    expect(client.getQueryData(['reports', 'transactions', 'today'])).toEqual({ count: 2 })
    rerender(page(null))
    expect(client.getQueryData(['reports', 'transactions', 'today'])).toBeUndefined()
  })
})
