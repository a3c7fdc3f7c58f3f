import type { ReactNode } from 'react'
import { Navigate } from 'react-router-dom'
import { mayOpen, type Guard } from '../routing/screenDeclaration.ts'
import { useAuth } from './useAuth.ts'

// Shows its content to the users its guard admits, else returns to "/".
export function RouteGuard({ guard, children }: { guard: Guard; children: ReactNode }) {
  const { user, hasRole } = useAuth()
  return mayOpen(guard, hasRole, user?.username) ? children : <Navigate to="/" replace />
}
