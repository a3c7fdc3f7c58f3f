import type { ComponentType } from 'react'

// A route's guard: any of the role ids of a rule, or the support user "host".
export type Guard = { roles: readonly number[] } | 'host'

// A screen as its area declares it once: its address and who may open it.
export interface ScreenDeclaration {
  path: string
  screen: ComponentType
  guard?: Guard
}

export const rolesOf = (rule: readonly number[]): Guard => ({ roles: rule })

export const screensAt = (paths: readonly string[], screen: ComponentType, guard?: Guard): ScreenDeclaration[] =>
  paths.map((path) => ({ path, screen, guard }))
