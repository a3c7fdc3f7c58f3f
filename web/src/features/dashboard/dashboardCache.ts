import { dashboardDetailKey, LocalStorageKey } from '../../platform/storage/storageKeys.ts'
import { ActivityTypes } from './activityTypes.ts'

export const CacheLifetimeMs = 60_000

function read(key: string, now: number): unknown {
  try {
    const entry = JSON.parse(localStorage.getItem(key) ?? 'null') as { ts?: unknown; data?: unknown } | null
    if (!entry) return null
    if (typeof entry.ts !== 'number' || now - entry.ts > CacheLifetimeMs) {
      localStorage.removeItem(key)
      return null
    }
    return entry.data ?? null
  } catch {
    localStorage.removeItem(key)
    return null
  }
}

function write(key: string, data: unknown, now: number): void {
  localStorage.setItem(key, JSON.stringify({ ts: now, data }))
}

export const DashboardCache = {
  getOverview: (now = Date.now()): unknown => read(LocalStorageKey.dashboardOverviewCache, now),
  setOverview: (data: unknown, now = Date.now()): void => {
    write(LocalStorageKey.dashboardOverviewCache, data, now)
  },
  getDetail: (type: string, now = Date.now()): unknown => read(dashboardDetailKey(type), now),
  setDetail: (type: string, rows: unknown, now = Date.now()): void => {
    write(dashboardDetailKey(type), rows, now)
  },
  clearAll(): void {
    localStorage.removeItem(LocalStorageKey.dashboardOverviewCache)
    for (const type of ActivityTypes) localStorage.removeItem(dashboardDetailKey(type))
  },
} as const
