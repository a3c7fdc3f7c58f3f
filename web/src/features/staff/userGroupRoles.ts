import type { RoleGroup } from './staffReaders.ts'

export const roleIdsOf = (roleString: string): number[] =>
  roleString.split(',').map((id) => Number(id.trim())).filter((id) => Number.isInteger(id) && id > 0)

// A group's role string as the roles' descriptions.
export function roleNamesOf(roleString: string, catalogue: readonly RoleGroup[]): string {
  const names = new Map(catalogue.flatMap((group) => group.roles.map((role) => [role.roleId, role.description || role.name] as const)))
  return roleIdsOf(roleString).map((id) => names.get(id) ?? String(id)).join(', ')
}
