import { createContext, useContext } from 'react'
import type { User } from './authService.ts'
import type { SkewInfo } from './token.ts'

export interface AuthContextValue {
  user: User | null
  isLoading: boolean
  isInitialized: boolean
  isLoggedIn: boolean
  clockSkewError: SkewInfo | null
  setClockSkewError: (info: SkewInfo | null) => void
  hasAccess: (permission: string) => boolean
  hasRole: (role: number | string) => boolean
  isAdmin: () => boolean
  isManager: () => boolean
  login: (user: User) => void
  logout: (options?: { idle?: boolean }) => Promise<boolean>
}

export const AuthContext = createContext<AuthContextValue | null>(null)

export function useAuth(): AuthContextValue {
  const value = useContext(AuthContext)
  if (!value) throw new Error('useAuth must be used within an AuthProvider')
  return value
}
