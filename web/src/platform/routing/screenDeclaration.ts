import type { ComponentType } from 'react'

import { isHostUser } from '../auth/token.ts'

// A route's guard: any of the role ids of a rule (`admin`: or the user named
// "admin"), or the support user "host".
export type Guard = { roles: readonly number[]; admin?: true } | 'host'

// A screen as its area declares it once: its address and who may open it.
export interface ScreenDeclaration {
  path: string
  screen: ComponentType
  guard?: Guard
}

export const rolesOf = (rule: readonly number[]): Guard => ({ roles: rule })

// Whether the signed-in user may open a route of this guard.
export function mayOpen(guard: Guard | undefined, hasRole: (role: number) => boolean, userName: string | undefined): boolean {
  if (guard === undefined) return true
  if (guard === 'host') return isHostUser(userName)
  return guard.roles.some((role) => hasRole(role)) || (guard.admin === true && (userName ?? '').trim().toLowerCase() === 'admin')
}

export const screensAt = (paths: readonly string[], screen: ComponentType, guard?: Guard): ScreenDeclaration[] =>
  paths.map((path) => ({ path, screen, guard }))
