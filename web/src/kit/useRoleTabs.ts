import { useCallback, useEffect } from 'react'
import { useSearchParams } from 'react-router-dom'
import { hasAnyRole } from '../platform/auth/roles.ts'
import type { TabItem } from './dataPage/DataPageParts.tsx'

export interface GatedTab extends TabItem {
  // Open to holders of any of these roles; every user when absent.
  roles?: readonly number[]
}

export const permittedTabs = <T extends GatedTab>(tabs: readonly T[], hasRole: (role: number) => boolean): T[] =>
  tabs.filter((tab) => tab.roles === undefined || hasAnyRole(hasRole, tab.roles))

export interface RoleTabsState<T extends GatedTab> {
  tabs: readonly T[]
  // null when the user may open none of the tabs.
  active: T | null
  select: (key: string) => void
}

// The tab in the address (`?tab=`) when the user may open it, else the first
// one they may; a forbidden tab in the address is replaced, not shown.
export function useRoleTabs<T extends GatedTab>(tabs: readonly T[], hasRole: (role: number) => boolean, param = 'tab'): RoleTabsState<T> {
  const [search, setSearch] = useSearchParams()
  const allowed = permittedTabs(tabs, hasRole)
  const asked = search.get(param)
  const first: T | null = allowed.length > 0 ? allowed[0] : null
  const active = allowed.find((tab) => tab.key === asked) ?? first
  // The tab that replaces a forbidden one named in the address.
  const replacement = asked !== null && active !== null && active.key !== asked ? active.key : null
  const select = useCallback(
    (key: string) => {
      setSearch(
        (previous) => {
          const next = new URLSearchParams(previous)
          next.set(param, key)
          return next
        },
        { replace: true },
      )
    },
    [param, setSearch],
  )
  useEffect(() => {
    if (replacement !== null) select(replacement)
  }, [replacement, select])
  return { tabs: allowed, active, select }
}

