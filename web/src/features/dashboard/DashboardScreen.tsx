import { useState, type ReactNode } from 'react'
import { BarChart3, Boxes, Layers, Minus, Package, Receipt, RefreshCw, Settings2, ShoppingCart, TrendingDown, TrendingUp, Wallet, type LucideIcon } from 'lucide-react'
import { Alert } from '../../kit/Alert.tsx'
import { Button } from '../../kit/Button.tsx'
import { Card } from '../../kit/Card.tsx'
import { StateMessage } from '../../kit/StateMessage.tsx'
import { describeError } from '../../platform/api/describeError.ts'
import { ActivityDetailDialog } from './ActivityDetailDialog.tsx'
import { ActivityIcons } from './activityIcons.tsx'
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
  { title: 'Administrative', text: 'Manage users, settings & configurations', path: '/administrative', Icon: Settings2 },
  { title: 'Operations', text: 'Inventory, orders & supply chain', path: '/operations', Icon: Boxes },
  { title: 'Sales', text: 'Customer management & sales tracking', path: '/sales', Icon: ShoppingCart },
  { title: 'Reporting', text: 'Analytics, reports & performance data', path: '/reporting', Icon: BarChart3 },
] as const

const OverviewFailedText = 'The overview could not be loaded.'
const RefreshFailedText = 'The overview could not be refreshed. The figures shown are the last ones loaded.'
const TrendIcons: Readonly<Record<string, LucideIcon>> = { up: TrendingUp, down: TrendingDown, neutral: Minus }

const figure = (value: number | undefined): string => (value ?? 0).toLocaleString()

function Figure({ title, value, Icon, children }: { title: string; value: number | undefined; Icon: LucideIcon; children: ReactNode }) {
  return (
    <article className="kit-card figure-card">
      <div className="figure-card__head">
        <h3>{title}</h3>
        <Icon aria-hidden="true" size={20} />
      </div>
      <strong className="figure-card__value">{figure(value)}</strong>
      {children}
    </article>
  )
}

function OverviewCards({ overview }: { overview: DashboardOverview }) {
  const comparison = compareTransactions(overview.todayTransactions ?? 0, overview.yesterdayTransactions ?? 0)
  const Trend = TrendIcons[comparison.trend] ?? Minus
  return (
    <div className="figure-grid">
      <Figure title="Today's Transactions" value={overview.todayTransactions} Icon={Receipt}>
        <span className={`trend trend-${comparison.trend}`}>
          <Trend aria-hidden="true" size={14} />
          {comparison.text}
        </span>
      </Figure>
      <Figure title="Today's Expenses" value={overview.todayExpenses} Icon={Wallet}>
        <span className="muted">Expenses recorded today</span>
      </Figure>
      <Figure title="Products Sold Today" value={overview.productsSoldToday} Icon={Package}>
        <span className="muted">Distinct products sold today</span>
      </Figure>
      <Figure title="Units Sold Today" value={overview.itemsSoldToday} Icon={Layers}>
        <span className="muted">Total units sold today</span>
      </Figure>
    </div>
  )
}

function Skeleton() {
  return <div className="kit-skeleton dashboard-skeleton" aria-busy="true" data-testid="dashboard-skeleton" />
}

export function DashboardScreen({ firstName, showOverview, menuSections, navigate }: DashboardProps) {
  const query = useDashboardOverview()
  const overview = query.data ?? null
  const failure: unknown = query.error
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
  // Without figures to show, a failure takes their place: it must not read as "nothing pending".
  const failed = failure !== null && overview === null
  const retry = (
    <Button busy={refreshing} busyText="Refreshing…" icon={<RefreshCw aria-hidden="true" size={16} />} onClick={() => void refresh()}>
      Try again
    </Button>
  )
  const reason = describeError(failure, 'Please check your connection and try again.')
  const failedState = (
    <StateMessage kind="failed" title={OverviewFailedText} action={retry}>
      <p>{reason}</p>
    </StateMessage>
  )

  return (
    <section className="page dashboard">
      <header className="page-header">
        <div>
          <h1>Welcome back, {firstName || 'User'}!</h1>
          <p className="muted">Here&apos;s what&apos;s happening with your business today</p>
          <p className="muted">{new Date().toLocaleDateString('en-US', { weekday: 'long', month: 'long', day: 'numeric', year: 'numeric' })}</p>
        </div>
        <Button title="Refresh overview" busy={refreshing} busyText="Refreshing…" icon={<RefreshCw aria-hidden="true" size={16} />} onClick={() => void refresh()}>
          Refresh
        </Button>
      </header>
      {failure !== null && overview !== null && (
        <Alert tone="warning" title={RefreshFailedText} action={retry}>
          <p>{reason}</p>
        </Alert>
      )}
      {showOverview && (
        <section aria-label="Quick Overview" className="dashboard-section">
          <h2>Quick Overview</h2>
          {overview ? <OverviewCards overview={overview} /> : failed ? failedState : <Skeleton />}
        </section>
      )}
      <section aria-label="Quick Actions" className="dashboard-section">
        <h2>Quick Actions</h2>
        <div className="quick-actions">
          {QuickActions.map(({ title, text, path, Icon }) => (
            <button
              type="button"
              key={path}
              className="quick-action kit-tile"
              onClick={() => {
                navigate(path)
              }}
            >
              <Icon className="quick-action__icon" aria-hidden="true" size={22} />
              <span>
                <strong>{title}</strong>
                <span className="muted">{text}</span>
              </span>
            </button>
          ))}
        </div>
      </section>
      <Card title="Activities" label="Activities" className="dashboard-section">
        {overview === null && (failed ? failedState : <Skeleton />)}
        {overview !== null && entries.length === 0 && <StateMessage kind="empty" title="All clear — no pending activities!" />}
        {entries.length > 0 && (
          <ul className="activity-list">
            {entries.map((type) => {
              const activity = Activities[type]
              const { Icon, tone } = ActivityIcons[type]
              return (
                <li key={type}>
                  <article className={`activity activity-${type}`}>
                    <span className={`activity__icon tone-${tone}`} aria-hidden="true">
                      <Icon size={20} />
                    </span>
                    <div className="activity__text">
                      <h3>{activity.title}</h3>
                      <p>{activityMessage(type, overview?.[activity.count] ?? 0)}</p>
                      <small className="muted">{activity.subLine}</small>
                    </div>
                    <div className="activity__actions">
                      <Button
                        size="sm"
                        onClick={() => {
                          setDetail(type)
                        }}
                      >
                        View
                      </Button>
                      {jumpOffered(activity.jump.section) && (
                        <Button
                          size="sm"
                          variant="primary"
                          onClick={() => {
                            navigate(activity.jump.path, activity.jump.state)
                          }}
                        >
                          {activity.jump.label}
                        </Button>
                      )}
                    </div>
                  </article>
                </li>
              )
            })}
          </ul>
        )}
      </Card>
      {detail && (
        <ActivityDetailDialog
          type={detail}
          onClose={() => {
            setDetail(null)
          }}
        />
      )}
    </section>
  )
}
