import { Navigate } from 'react-router-dom'
import { Tabs } from './dataPage/DataPageParts.tsx'
import type { GatedTab, RoleTabsState } from './useRoleTabs.ts'

// The permitted tabs of a page; with none, the page leaves for `fallback`.
export function RoleTabs<T extends GatedTab>({ state, fallback = '/', label }: { state: RoleTabsState<T>; fallback?: string; label?: string }) {
  if (state.active === null) return <Navigate to={fallback} replace />
  return <Tabs tabs={state.tabs} activeKey={state.active.key} onChange={state.select} ariaLabel={label} />
}
