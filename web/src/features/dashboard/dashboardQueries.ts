import { useQuery } from '@tanstack/react-query'
import type { ActivityType } from './activityTypes.ts'
import { DashboardCache } from './dashboardCache.ts'
import { CachedOverview, CachedRows } from './dashboardReaders.ts'
import { DashboardService } from './dashboardService.ts'
import { dashboardKeys } from './queryKeys.ts'

// The dashboard keeps its own short-lived stored copy (one minute): a copy
// still fresh is shown at once, and the overview is asked again on each visit.
const visitOnly = { gcTime: 0, retry: false } as const

export function useDashboardOverview() {
  return useQuery({
    ...visitOnly,
    queryKey: dashboardKeys.lists(),
    queryFn: async () => {
      const overview = await DashboardService.getOverview()
      DashboardCache.setOverview(overview)
      return overview
    },
    initialData: () => CachedOverview.parse(DashboardCache.getOverview()) ?? undefined,
    staleTime: 0,
  })
}

export function useActivityDetail(type: ActivityType) {
  return useQuery({
    ...visitOnly,
    queryKey: dashboardKeys.detail(type),
    queryFn: async () => {
      const rows = await DashboardService.getActivityDetail(type)
      DashboardCache.setDetail(type, rows)
      return rows
    },
    initialData: () => CachedRows.parse(DashboardCache.getDetail(type)) ?? undefined,
    staleTime: Infinity,
  })
}
