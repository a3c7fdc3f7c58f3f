import { hasAnyRole } from '../../platform/auth/roles.ts'
import { useAuth } from '../../platform/auth/useAuth.ts'

// What the signed-in user may do on the conduct pages.
export const ConductRoles = { readLogs: [30], addLog: [30], addLogCategory: [29], reviewInfractions: [225] } as const

export function useConductRights() {
  const { hasRole } = useAuth()
  const holds = (roles: readonly number[]): boolean => hasAnyRole(hasRole, roles)
  return {
    readLogs: holds(ConductRoles.readLogs),
    addLog: holds(ConductRoles.addLog),
    addLogCategory: holds(ConductRoles.addLogCategory),
    reviewInfractions: holds(ConductRoles.reviewInfractions),
  }
}
