import { useCallback, useEffect, useRef, useState } from 'react'
import { describeError } from '../../platform/api/describeError.ts'
import type { Role, RoleGroup } from './staffReaders.ts'

export const RoleFailureText = 'Could not update the role.'
export const BulkFailureText = 'Could not update all roles.'

// Each role once, under the first group that shows it; groups left empty by
// the filter drop out.
export function visibleRoleGroups(groups: readonly RoleGroup[], options: { assigned: ReadonlySet<number>; onlyAssigned: boolean; search: string }): RoleGroup[] {
  const seen = new Set<number>()
  const needle = options.search.trim().toLowerCase()
  const shown: RoleGroup[] = []
  for (const group of groups) {
    const groupMatches = needle !== '' && group.groupName.toLowerCase().includes(needle)
    // A role left out here may still be found under a later group whose name matches.
    const roles = group.roles.filter((role) => {
      if (seen.has(role.roleId)) return false
      if (options.onlyAssigned && !options.assigned.has(role.roleId)) return false
      const shown = needle === '' || groupMatches || [role.name, role.description].some((text) => text.toLowerCase().includes(needle))
      if (shown) seen.add(role.roleId)
      return shown
    })
    if (roles.length > 0) shown.push({ ...group, roles })
  }
  return shown
}

export const everyRoleId = (groups: readonly RoleGroup[]): number[] => [...new Set(groups.flatMap((group) => group.roles.map((role: Role) => role.roleId)))]

export interface RoleAssignmentCalls {
  setOne: (roleId: number, enabled: boolean) => Promise<unknown>
  setAll?: (roleIds: readonly number[]) => Promise<unknown>
}

// The switches of a role panel: a toggle shows at once and is undone when the
// service refuses it; while one change runs no other starts.
export function useRoleAssignment(loaded: readonly number[] | undefined, calls: RoleAssignmentCalls) {
  const [assigned, setAssigned] = useState<ReadonlySet<number>>(() => new Set(loaded))
  const [pending, setPending] = useState<number | 'all' | null>(null)
  const [failure, setFailure] = useState<string | null>(null)
  const running = useRef(false)

  useEffect(() => {
    if (loaded && !running.current) setAssigned(new Set(loaded))
  }, [loaded])

  const run = useCallback(async (mark: number | 'all', before: ReadonlySet<number>, next: ReadonlySet<number>, work: () => Promise<unknown>, fallback: string): Promise<boolean> => {
    if (running.current) return false
    running.current = true
    setAssigned(next)
    setPending(mark)
    setFailure(null)
    try {
      await work()
      return true
    } catch (error) {
      setAssigned(before)
      setFailure(describeError(error, fallback))
      return false
    } finally {
      running.current = false
      setPending(null)
    }
  }, [])

  const toggle = (roleId: number): Promise<boolean> => {
    const enabled = !assigned.has(roleId)
    const next = new Set(assigned)
    if (enabled) next.add(roleId)
    else next.delete(roleId)
    return run(roleId, assigned, next, () => calls.setOne(roleId, enabled), RoleFailureText)
  }

  const setAll = (roleIds: readonly number[]): Promise<boolean> => {
    const bulk = calls.setAll
    if (!bulk) return Promise.resolve(false)
    return run('all', assigned, new Set(roleIds), () => bulk(roleIds), BulkFailureText)
  }

  return { assigned, pending, failure, toggle, setAll }
}
