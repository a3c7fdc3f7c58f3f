import { fireEvent, render, screen } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import type { ReactNode } from 'react'
import { describe } from 'vitest'
import { AuthContext, type AuthContextValue } from '../../platform/auth/useAuth.ts'
import { cutOnce, type FakeRoute } from '../../test/fakeRoute.ts'
import { fakeRoutes, service, serveFakeService } from '../../test/service.ts'
import { itReadsBackLostReplies, itShowsHeldWritesReopened, named, type LostReplyCase } from '../../test/lostReplies.ts'
import { ToastList } from '../../test/ToastList.tsx'
import { DriverJobsScreen } from './DriverJobsScreen.tsx'
import { staffData, staffRoutes, type StaffData } from './fakeRoutes.ts'
import { InfractionsScreen } from './InfractionsScreen.tsx'
import { StaffLogsScreen } from './StaffLogsScreen.tsx'

serveFakeService()

const everyRole = { hasRole: () => true, user: { username: 'people' } } as unknown as AuthContextValue

function show(view: ReactNode, routes: FakeRoute<StaffData>[], data: StaffData) {
  service.use(fakeRoutes(routes, data))
  render(
    <QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}>
      <AuthContext.Provider value={everyRole}>{view}</AuthContext.Provider>
      <ToastList />
    </QueryClientProvider>,
  )
}

const type = (label: string, value: string) => { fireEvent.change(screen.getByLabelText(label), { target: { value } }) }
const chooseStaff = async (label: string, staffId: string) => {
  await screen.findByRole('option', { name: 'Ann Okafor' })
  type(label, staffId)
}
const lastButton = (name: string) => screen.getAllByRole('button', { name }).at(-1) as HTMLElement

// Each conduct write as the user makes it, and what one of it looks like in the service.
const Writes: (LostReplyCase<StaffData> & { view: ReactNode })[] = [
  {
    name: 'a staff log',
    route: 'POST /human-resources/staff-logs',
    view: <StaffLogsScreen />,
    act: async () => {
      fireEvent.click(await screen.findByRole('button', { name: 'Add Log' }))
      await chooseStaff('Staff *', '23')
      await screen.findByRole('option', { name: 'Lateness' })
      type('Category *', '2')
      type('Description *', 'Late twice this week')
      fireEvent.click(screen.getByRole('button', { name: 'Save' }))
    },
    done: 'Staff log added',
    once: (data) => data.staffLogs.map((log) => log.description),
    expected: ['Best seller of the month', 'Late twice this week'],
  },
  {
    name: 'a log category',
    route: 'POST /human-resources/staff-log-categories',
    view: <StaffLogsScreen />,
    act: async () => {
      fireEvent.click(await screen.findByRole('button', { name: 'Log Categories' }))
      fireEvent.click(await screen.findByRole('button', { name: 'New Category' }))
      type('Name *', 'Safety')
      fireEvent.click(screen.getByRole('button', { name: 'Save' }))
    },
    done: 'Log category added',
    once: (data) => data.logCategories.map((category) => category.description),
    expected: ['Commendation', 'Lateness', 'Safety'],
  },
  {
    name: 'an infraction',
    route: 'POST /human-resources/infractions',
    view: <InfractionsScreen />,
    act: async () => {
      fireEvent.click(await screen.findByRole('button', { name: 'New Infraction' }))
      await chooseStaff('Staff *', '21')
      type('Description *', 'Left the till open')
      fireEvent.click(screen.getByRole('button', { name: 'Save' }))
    },
    done: 'Infraction recorded',
    once: (data) => data.infractions.filter((entry) => entry.description === 'Left the till open').length,
    expected: 1,
  },
  {
    name: 'a notice of an infraction',
    route: 'POST /human-resources/infractions/:id/notify',
    view: <InfractionsScreen />,
    act: async () => {
      fireEvent.click(await screen.findByRole('button', { name: /^Mark notified: / }))
    },
    done: 'Marked as notified',
    once: (data) => data.infractions.map((entry) => entry.notified),
    expected: [true, true, true],
  },
  {
    name: 'a review of an infraction',
    route: 'POST /human-resources/infractions/:id/review',
    view: <InfractionsScreen />,
    act: async () => {
      fireEvent.click(await screen.findByRole('button', { name: /^Review: / }))
    },
    done: 'Infraction reviewed',
    once: (data) => data.infractions.map((entry) => entry.status),
    expected: ['Pending', 'Under Review', 'Resolved'],
  },
  {
    name: 'a resolution of an infraction',
    route: 'POST /human-resources/infractions/:id/resolve',
    view: <InfractionsScreen />,
    act: async () => {
      fireEvent.click(await screen.findByRole('button', { name: /^Resolve: .*Tunde Bakare/ }))
      type('Resolution remarks *', 'Repaid the shortfall')
      fireEvent.click(lastButton('Resolve'))
    },
    done: 'Infraction resolved',
    once: (data) => data.infractions.map((entry) => entry.remarks),
    expected: ['Repaid the shortfall', null, 'Warned'],
  },
  {
    name: 'a driver job',
    route: 'POST /human-resources/driver-jobs',
    view: <DriverJobsScreen />,
    act: async () => {
      fireEvent.click(await screen.findByRole('button', { name: 'New Driver Job' }))
      await chooseStaff('Driver *', '25')
      type('Description *', 'Deliver to Ikeja')
      type('Pick-up *', 'Main warehouse')
      type('Destination *', 'Ikeja')
      fireEvent.click(screen.getByRole('button', { name: 'Save' }))
    },
    done: 'Driver job started',
    once: (data) => data.driverJobs.filter((job) => job.description === 'Deliver to Ikeja').length,
    expected: 1,
  },
  {
    name: 'a driver job’s completion',
    route: 'POST /human-resources/driver-jobs/:id/complete',
    view: <DriverJobsScreen />,
    act: async () => {
      fireEvent.click(await screen.findByRole('button', { name: /^Complete: / }))
      type('Odometer at end *', '12080')
      fireEvent.click(lastButton('Complete'))
    },
    done: 'Driver job completed',
    once: (data) => data.driverJobs.map((job) => job.odometerAfter),
    expected: [12080, 11962],
  },
]

describe('a conduct write whose reply is lost', { timeout: 20_000 }, () => {
  itReadsBackLostReplies(Writes, ({ route, view }, cut) => {
    const data = staffData()
    show(view, cutOnce(staffRoutes, route, cut), data)
    return data
  })
})

const opens = (button: string | RegExp) => async () => { fireEvent.click(await screen.findByRole('button', { name: button })) }

// The dialogs of those writes, closed while held and opened again.
const Reopened = [
  named(Writes, 'a staff log', {
    reopen: opens('Add Log'),
    shown: { 'Staff *': '23', 'Category *': '2', 'Description *': 'Late twice this week' },
    fresh: { 'Staff *': '', 'Category *': '', 'Description *': '' },
  }),
  named(Writes, 'a log category', {
    // Closing it goes back to the list of categories.
    reopen: opens('New Category'),
    shown: { 'Name *': 'Safety' },
    fresh: { 'Name *': '' },
  }),
  named(Writes, 'an infraction', {
    reopen: opens('New Infraction'),
    shown: { 'Staff *': '21', 'Description *': 'Left the till open' },
    fresh: { 'Staff *': '', 'Description *': '' },
  }),
  named(Writes, 'a resolution of an infraction', {
    reopen: opens(/^Resolve: .*Tunde Bakare/),
    shown: { 'Resolution remarks *': 'Repaid the shortfall' },
    fresh: { 'Resolution remarks *': '' },
  }),
  named(Writes, 'a driver job', {
    reopen: opens('New Driver Job'),
    shown: { 'Driver *': '25', 'Description *': 'Deliver to Ikeja', 'Pick-up *': 'Main warehouse', 'Destination *': 'Ikeja' },
    fresh: { 'Driver *': '', 'Description *': '', 'Pick-up *': '', 'Destination *': '' },
  }),
  named(Writes, 'a driver job’s completion', {
    reopen: opens(/^Complete: /),
    shown: { 'Odometer at end *': '12080' },
    fresh: { 'Odometer at end *': '' },
  }),
]

describe('a conduct dialog whose write got no answer, opened again', { timeout: 20_000 }, () => {
  itShowsHeldWritesReopened(Reopened, ({ view }, lose) => {
    const data = staffData()
    show(view, lose(staffRoutes), data)
    return data
  })
})
