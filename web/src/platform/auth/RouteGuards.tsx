import type { ReactNode } from 'react'
import { Navigate } from 'react-router-dom'
import { isHostUser } from './token.ts'
import { useAuth } from './useAuth.ts'

// Shows its content to holders of any of the roles, else returns to "/".
export function RoleGuard({ roles, children }: { roles: readonly number[]; children: ReactNode }) {
  const { hasRole } = useAuth()
  return roles.some((role) => hasRole(role)) ? children : <Navigate to="/" replace />
}

export function HostGuard({ children }: { children: ReactNode }) {
  const { user } = useAuth()
  return isHostUser(user?.username) ? children : <Navigate to="/" replace />
}
