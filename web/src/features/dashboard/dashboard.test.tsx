import { describe, expect, it } from 'vitest'
import { fakeRoutes, service, serveFakeService } from '../../test/service.ts'
import { dashboardRoutes } from './fakeRoutes.ts'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { render, screen } from '@testing-library/react'
import { activityMessage } from './activityTypes.ts'
import { DashboardCache } from './dashboardCache.ts'
import { compareTransactions } from './dashboardFigures.ts'
import { DashboardScreen, type DashboardProps } from './DashboardScreen.tsx'

serveFakeService()

const zeroCounts = { lowStockItems: 0, expiringProducts: 0, pendingRefunds: 0, pendingTransfers: 0, newPricesToday: 0, pendingReceives: 0 }

function serve(overview: Record<string, number>): void {
  service.use(fakeRoutes(dashboardRoutes, { overview, activities: {} }))
}

function show(props: Partial<DashboardProps> = {}) {
  render(
    <QueryClientProvider client={new QueryClient()}>
      <DashboardScreen firstName="Ada" showOverview menuSections={[]} navigate={() => undefined} {...props} />
    </QueryClientProvider>,
  )
}

describe('dashboard figures', () => {
  it.each([
    { today: 12, yesterday: 8, text: '+50% vs yesterday', trend: 'up' },
    { today: 0, yesterday: 5, text: '-100% vs yesterday', trend: 'down' },
    { today: 3, yesterday: 0, text: '+3 vs yesterday', trend: 'up' },
    { today: 0, yesterday: 0, text: 'No transactions yesterday', trend: 'neutral' },
    { today: 4, yesterday: 4, text: 'Same as yesterday', trend: 'neutral' },
  ])('today $today and yesterday $yesterday: $text', ({ today, yesterday, text, trend }) => {
    expect(compareTransactions(today, yesterday)).toEqual({ text, trend })
  })

  it.each([
    { type: 'lowstock', count: 1, text: '1 product running low on stock' },
    { type: 'expiring', count: 2, text: '2 product batches expiring within 3 months' },
    { type: 'receives', count: 1200, text: `${(1200).toLocaleString()} stock orders awaiting receipt` },
  ] as const)('$type with $count', ({ type, count, text }) => {
    expect(activityMessage(type, count)).toBe(text)
  })

  it.each([
    { name: '59 s old', age: 59_000, kept: true },
    { name: 'exactly 60 s old', age: 60_000, kept: true },
    { name: '61 s old', age: 61_000, kept: false },
  ])('a cached overview $name is kept: $kept', ({ age, kept }) => {
    DashboardCache.setOverview({ todayTransactions: 1 }, 0)
    expect(DashboardCache.getOverview(age) !== null).toBe(kept)
    expect(localStorage.getItem('dashboard_overview_cache') !== null).toBe(kept)
  })
})

describe('the dashboard screen', () => {
  it('shows all clear when every count is 0', async () => {
    serve(zeroCounts)
    show()
    expect(await screen.findByText('All clear — no pending activities!')).toBeTruthy()
  })

  it.each([
    { name: 'an empty menu offers the jump', sections: [], jump: true },
    { name: 'a menu without operations hides it', sections: ['sales'], jump: false },
    { name: 'a menu with operations offers it', sections: ['operations'], jump: true },
  ])('$name', async ({ sections, jump }) => {
    serve({ ...zeroCounts, lowStockItems: 3 })
    show({ menuSections: sections })
    expect(await screen.findByText('3 products running low on stock')).toBeTruthy()
    expect(screen.queryByRole('button', { name: 'Manage Stock' }) !== null).toBe(jump)
  })

  it('hides the quick overview from users without the role', async () => {
    serve({ ...zeroCounts, todayTransactions: 5 })
    show({ showOverview: false })
    await screen.findByText('All clear — no pending activities!')
    expect(screen.queryByText('Quick Overview')).toBeNull()
  })
})
