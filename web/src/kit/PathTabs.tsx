import type { ReactNode } from 'react'
import { Navigate, useLocation, useNavigate } from 'react-router-dom'
import { Tabs } from './dataPage/DataPageParts.tsx'

// A tab whose address is a path under its page's own ('' for the page itself).
export interface PathTab {
  key: string
  label: string
  path: string
  allowed: boolean
  // Addresses below the page, besides those under its own path, that belong
  // to this tab (a record's details): they open only to those who may open it.
  owns?: readonly string[]
}

const joined = (base: string, path: string): string => (path === '' ? base : `${base}/${path}`)

// The tab the address names: a tab the user may not open gives way to the
// first one they may; with none permitted the page leaves for `fallback`.
// Addresses under the page that name no tab (a record's details) show no bar,
// and open only to those who may open the tab they belong to.
export function PathTabs<T extends PathTab>({ base, tabs, fallback, label, children }: {
  base: string
  tabs: readonly T[]
  fallback: string
  label: string
  children: (tab: T | null) => ReactNode
}) {
  const { pathname } = useLocation()
  const navigate = useNavigate()
  const rest = pathname.startsWith(base) ? pathname.slice(base.length).replace(/^\/+|\/+$/g, '') : ''
  const permitted = tabs.filter((tab) => tab.allowed)
  const named = tabs.find((tab) => tab.path === rest) ?? null
  const within = (prefix: string): boolean => prefix !== '' && (rest === prefix || rest.startsWith(`${prefix}/`))
  const owner = named ?? tabs.find((tab) => within(tab.path) || (tab.owns ?? []).some(within)) ?? null
  if (permitted.length === 0) return <Navigate to={fallback} replace />
  if (owner && !owner.allowed) return <Navigate to={joined(base, permitted[0].path)} replace />
  return (
    <>
      {named && <Tabs tabs={permitted} activeKey={named.key} ariaLabel={label} onChange={(key) => { navigate(joined(base, permitted.find((tab) => tab.key === key)?.path ?? '')) }} />}
      {children(named)}
    </>
  )
}
