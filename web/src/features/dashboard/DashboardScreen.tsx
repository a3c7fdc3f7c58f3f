import { useState } from 'react'
import { ActivityDetailDialog } from './ActivityDetailDialog.tsx'
import { Activities, activityMessage, ActivityTypes, type ActivityType } from './activityTypes.ts'
import { DashboardCache } from './dashboardCache.ts'
import { compareTransactions } from './dashboardFigures.ts'
import { useDashboardOverview } from './dashboardQueries.ts'
import type { DashboardOverview } from './dashboardService.ts'

export interface DashboardProps {
  firstName?: string
  // An administrator, a manager or a holder of role 231.
  showOverview: boolean
  // The sections of the cached menu; empty when no menu is cached.
  menuSections: readonly string[]
  navigate: (path: string, state?: Record<string, unknown>) => void
}

const QuickActions = [
  { title: 'Administrative', text: 'Manage users, settings & configurations', path: '/administrative' },
  { title: 'Operations', text: 'Inventory, orders & supply chain', path: '/operations' },
  { title: 'Sales', text: 'Customer management & sales tracking', path: '/sales' },
  { title: 'Reporting', text: 'Analytics, reports & performance data', path: '/reporting' },
] as const

const figure = (value: number | undefined): string => (value ?? 0).toLocaleString()

function OverviewCards({ overview }: { overview: DashboardOverview }) {
  const comparison = compareTransactions(overview.todayTransactions ?? 0, overview.yesterdayTransactions ?? 0)
  return (
    <section aria-label="Quick Overview">
      <h2>Quick Overview</h2>
      <article>
        <h3>Today&apos;s Transactions</h3>
        <strong>{figure(overview.todayTransactions)}</strong>
        <span className={`trend-${comparison.trend}`}>{comparison.text}</span>
      </article>
      <article>
        <h3>Today&apos;s Expenses</h3>
        <strong>{figure(overview.todayExpenses)}</strong>
        <span>Expenses recorded today</span>
      </article>
      <article>
        <h3>Products Sold Today</h3>
        <strong>{figure(overview.productsSoldToday)}</strong>
        <span>Distinct products sold today</span>
      </article>
      <article>
        <h3>Units Sold Today</h3>
        <strong>{figure(overview.itemsSoldToday)}</strong>
        <span>Total units sold today</span>
      </article>
    </section>
  )
}

export function DashboardScreen({ firstName, showOverview, menuSections, navigate }: DashboardProps) {
  const query = useDashboardOverview()
  const overview = query.data ?? null
  const [refreshing, setRefreshing] = useState(false)
  const [detail, setDetail] = useState<ActivityType | null>(null)

  const refresh = async (): Promise<void> => {
    setRefreshing(true)
    DashboardCache.clearAll()
    await query.refetch()
    setRefreshing(false)
  }

  const entries = overview ? ActivityTypes.filter((type) => (overview[Activities[type].count] ?? 0) > 0) : []
  const jumpOffered = (section: string): boolean => menuSections.length === 0 || menuSections.includes(section)

  return (
    <main className="dashboard">
      <header>
        <h1>Welcome back, {firstName || 'User'}!</h1>
        <p>Here&apos;s what&apos;s happening with your business today</p>
        <p>{new Date().toLocaleDateString('en-US', { weekday: 'long', month: 'long', day: 'numeric', year: 'numeric' })}</p>
        <button type="button" title="Refresh overview" disabled={refreshing} onClick={() => void refresh()}>
          {refreshing ? 'Refreshing…' : 'Refresh'}
        </button>
      </header>
      {!overview && <div className="skeleton" aria-busy="true" data-testid="dashboard-skeleton" />}
      {showOverview && overview && <OverviewCards overview={overview} />}
      <section aria-label="Quick Actions">
        <h2>Quick Actions</h2>
        {QuickActions.map((action) => (
          <button
            type="button"
            key={action.path}
            onClick={() => {
              navigate(action.path)
            }}
          >
            <strong>{action.title}</strong> <span>{action.text}</span>
          </button>
        ))}
      </section>
      {overview && (
        <section aria-label="Activities">
          <h2>Activities</h2>
          {entries.length === 0 && <p>All clear — no pending activities!</p>}
          {entries.map((type) => {
            const activity = Activities[type]
            return (
              <article key={type} className={`activity-${type}`}>
                <h3>{activity.title}</h3>
                <p>{activityMessage(type, overview[activity.count] ?? 0)}</p>
                <small>{activity.subLine}</small>
                <button
                  type="button"
                  onClick={() => {
                    setDetail(type)
                  }}
                >
                  View
                </button>
                {jumpOffered(activity.jump.section) && (
                  <button
                    type="button"
                    onClick={() => {
                      navigate(activity.jump.path, activity.jump.state)
                    }}
                  >
                    {activity.jump.label}
                  </button>
                )}
              </article>
            )
          })}
        </section>
      )}
      {detail && (
        <ActivityDetailDialog
          type={detail}
          onClose={() => {
            setDetail(null)
          }}
        />
      )}
    </main>
  )
}
