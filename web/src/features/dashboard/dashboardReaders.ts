import { z } from 'zod'
import type { OverviewCount } from './activityTypes.ts'

const Count = z.number().optional().catch(undefined)

const Counts = {
  todayTransactions: Count,
  yesterdayTransactions: Count,
  todayExpenses: Count,
  productsSoldToday: Count,
  itemsSoldToday: Count,
  lowStockItems: Count,
  expiringProducts: Count,
  pendingRefunds: Count,
  pendingTransfers: Count,
  newPricesToday: Count,
  pendingReceives: Count,
} satisfies Record<OverviewCount, typeof Count> & Record<string, typeof Count>

// The overview's figures; a figure that is not a number counts as missing.
export const Overview = z.looseObject(Counts)
export type DashboardOverview = Partial<Record<keyof typeof Counts, number>>

// An activity list; any other reply lists nothing.
export const ActivityRows = z.array(z.record(z.string(), z.unknown())).catch([])
export type ActivityRow = Record<string, unknown>

// The stored copies are what the readers above produced.
export const CachedOverview = Overview.nullable().catch(null)
export const CachedRows = ActivityRows.nullable().catch(null)
