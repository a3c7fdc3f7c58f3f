import { describe, expect, it } from 'vitest'
import { fireEvent, render, screen, waitFor } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { MemoryRouter, Route, Routes, useLocation } from 'react-router-dom'
import { cutOnce } from '../../test/fakeRoute.ts'
import { fakeRoutes, service, serveFakeService } from '../../test/service.ts'
import { itKeepsEachRowsAttempt, itReadsBackLostReplies, itShowsHeldWritesReopened, named, type LostReplyCase, type ReopenedWrite } from '../../test/lostReplies.ts'
import { ToastList } from '../../test/ToastList.tsx'
import { AttendanceScreen } from './AttendanceScreen.tsx'
import { attendanceData, attendanceRoutes, type AttendanceData } from './fakeRoutes.ts'
import { AttendanceGroupsTab } from './groups/AttendanceGroupsTab.tsx'

serveFakeService()

function Where() {
  return <output aria-label="address">{useLocation().pathname}</output>
}

function show(path: string, roles: readonly number[], data: AttendanceData = attendanceData(), routes = attendanceRoutes) {
  service.use(fakeRoutes(routes, data))
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } })
  render(
    <QueryClientProvider client={client}>
      <MemoryRouter initialEntries={[path]}>
        <Routes>
          <Route path="/operations/attendance/*" element={<AttendanceScreen hasRole={(role) => roles.includes(role)} Exemptions={() => <p>Exemptions</p>} />} />
          <Route path="/administrative/payroll/manage/attendance-groups" element={<AttendanceGroupsTab />} />
          <Route path="*" element={<p>Elsewhere</p>} />
        </Routes>
        <Where />
      </MemoryRouter>
      <ToastList />
    </QueryClientProvider>,
  )
  return data
}

const address = () => screen.getByRole('status', { name: 'address' }).textContent

describe('the attendance page', { timeout: 20_000 }, () => {
  it.each([
    ['/operations/attendance', [263, 118], '/operations/attendance/manage'],
    ['/operations/attendance/manage', [118], '/operations/attendance/free-days'],
    ['/operations/attendance/shifts', [210], '/operations/attendance/shifts'],
    ['/operations/attendance/free-days', [], '/operations'],
  ])('at %s with roles %j shows %s', async (path, roles, shown) => {
    show(path, roles)
    await waitFor(() => { expect(address()).toBe(shown) })
  })

  it('refuses a grant to all active payroll staff while none is active, sending nothing', async () => {
    const data = attendanceData()
    data.staff = data.staff.map((member) => ({ ...member, active: false }))
    show('/operations/attendance/free-days', [118], data)
    fireEvent.click(await screen.findByRole('button', { name: 'Grant free days' }))
    fireEvent.change(screen.getByLabelText('Staff'), { target: { value: 'all' } })
    fireEvent.change(screen.getByLabelText('Description'), { target: { value: 'Year-end' } })
    fireEvent.click(screen.getAllByRole('button', { name: 'Grant free days' }).at(-1) as HTMLElement)
    expect(await screen.findByText('Select a payroll staff member')).toBeTruthy()
    expect(data.grants).toEqual([])
  })

  it.each([
    ['a picture', new File([new Uint8Array([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0, 0])], 'clock.png', { type: 'image/png' }), 'Choose a tab-delimited text file (.txt, .tsv or .dat)'],
    ['a file of 10,000,001 bytes', new File([new Uint8Array(10_000_001).fill(0x41)], 'clock.txt', { type: 'text/plain' }), 'Attendance files must be 10 MB or smaller'],
  ])('refuses %s as the attendance file, sending nothing', async (_case, file, message) => {
    const sent: string[] = []
    service.events.on('request:start', ({ request }) => { if (request.method === 'POST') sent.push(request.url) })
    show('/operations/attendance/manage', [263])
    fireEvent.click(await screen.findByRole('button', { name: 'Import logs' }))
    fireEvent.change(screen.getByLabelText('Tab-delimited attendance file'), { target: { files: [file] } })
    fireEvent.click(screen.getByRole('button', { name: 'Import' }))
    expect(await screen.findByText(message)).toBeTruthy()
    expect(screen.getByRole('dialog', { name: 'Import logs' })).toBeTruthy()
    expect(sent).toEqual([])
    service.events.removeAllListeners()
  })

  it('after a failed load of shifts offers Try again and no save, then edits what loaded', async () => {
    const data = attendanceData()
    data.failShiftLoads.push(1)
    data.shifts['1'] = { editableAfter: '2099-12-30', assignments: [{ id: 7, date: '2099-12-30', shift: 0 }] }
    show('/operations/attendance/shifts', [210], data)
    await screen.findByRole('option', { name: 'Ann Okafor' })
    fireEvent.change(screen.getByLabelText('Staff member'), { target: { value: '1' } })
    fireEvent.click(await screen.findByRole('button', { name: 'Try again' }))
    expect(screen.queryByRole('button', { name: 'Save shifts' })).toBeNull()
    data.failShiftLoads.length = 0
    fireEvent.click(screen.getByRole('button', { name: 'Try again' }))
    fireEvent.click(await screen.findByRole('button', { name: 'Add date' }))
    expect(screen.getByLabelText<HTMLInputElement>('Date 1').value).toBe('2099-12-31')
    fireEvent.click(screen.getByRole('button', { name: 'Add date' }))
    fireEvent.click(screen.getByRole('button', { name: 'Save shifts' }))
    expect(await screen.findByText('A staff member can only have one shift per date')).toBeTruthy()
    expect(data.shifts['1'].assignments).toHaveLength(1)
  })

  // Known to the service by no key, these writes are read back after a lost
  // reply before anything goes again.
  const Groups = '/administrative/payroll/manage/attendance-groups'
  const Writes: (LostReplyCase<AttendanceData> & { path: string; roles: number[]; data?: () => AttendanceData })[] = [
    {
      name: 'a new attendance group',
      path: Groups,
      roles: [],
      route: 'POST /human-resources/attendance-groups',
      act: async () => {
        fireEvent.click(await screen.findByRole('button', { name: 'Add attendance group' }))
        fireEvent.change(screen.getByLabelText('Group'), { target: { value: ' Night crew ' } })
        fireEvent.click(screen.getByRole('button', { name: 'Save' }))
      },
      done: 'Attendance group saved',
      once: (data) => data.groups.map((group) => `${group.description}: ${String(group.schedules.length)}`),
      expected: ['Head office: 5', 'Warehouse: 10', 'Night crew: 7'],
    },
    {
      name: 'an edited attendance group',
      path: Groups,
      roles: [],
      route: 'PUT /human-resources/attendance-groups/:id',
      act: async () => {
        fireEvent.click(await screen.findByRole('button', { name: /^Edit .*Warehouse/ }))
        fireEvent.change(screen.getByLabelText('Minutes of grace'), { target: { value: '15' } })
        fireEvent.click(screen.getByRole('button', { name: 'Save' }))
      },
      done: 'Attendance group saved',
      once: (data) => data.groups.map((group) => group.minutesOfGrace),
      expected: [5, 15],
    },
    {
      name: 'a deleted attendance group',
      path: Groups,
      roles: [],
      data: () => {
        const data = attendanceData()
        data.staff = data.staff.filter((member) => member.groupId === 1)
        return data
      },
      route: 'DELETE /human-resources/attendance-groups/:id',
      act: async () => {
        fireEvent.click(await screen.findByRole('button', { name: /^Delete .*Warehouse/ }))
        fireEvent.click(screen.getAllByRole('button', { name: 'Delete' }).at(-1) as HTMLElement)
      },
      done: 'Attendance group deleted',
      once: (data) => data.groups.map((group) => group.description),
      expected: ['Head office'],
    },
    {
      name: 'an import of device logs',
      path: '/operations/attendance/manage',
      roles: [263],
      route: 'POST /human-resources/attendance-logs',
      act: async () => {
        fireEvent.click(await screen.findByRole('button', { name: 'Import logs' }))
        fireEvent.change(screen.getByLabelText('Tab-delimited attendance file'), { target: { files: [new File(['101\t2026-12-14 08:10\n102\t2026-12-14 08:02\n'], 'clock.txt', { type: 'text/plain' })] } })
        fireEvent.click(screen.getByRole('button', { name: 'Import' }))
      },
      done: '2 attendance logs imported',
      once: (data) => data.logs.length,
      expected: 2,
    },
    {
      name: 'a save of shifts',
      path: '/operations/attendance/shifts',
      roles: [210],
      route: 'PUT /human-resources/staff-shifts',
      act: async () => {
        await screen.findByRole('option', { name: 'Ann Okafor' })
        fireEvent.change(screen.getByLabelText('Staff member'), { target: { value: '1' } })
        fireEvent.click(await screen.findByRole('button', { name: 'Add date' }))
        fireEvent.click(screen.getByRole('button', { name: 'Save shifts' }))
      },
      done: 'Staff shifts saved',
      once: (data) => data.shifts['1'].assignments.length,
      expected: 1,
    },
  ]

  itReadsBackLostReplies(Writes, ({ path, roles, route, data = attendanceData }, cut) => show(path, roles, data(), cutOnce(attendanceRoutes, route, cut)))

  const opens = (button: string | RegExp) => async () => { fireEvent.click(await screen.findByRole('button', { name: button })) }
  // Their dialogs, and a free-day grant's, closed while held and opened again.
  const Reopened: ((typeof Writes)[number] & ReopenedWrite)[] = [
    named(Writes, 'a new attendance group', {
      reopen: opens('Add attendance group'),
      shown: { Group: 'Night crew', 'Minutes of grace': '5' },
      fresh: { Group: '', 'Minutes of grace': '5' },
    }),
    // A browser cannot put a file back into a file field: the held file shows by its name.
    named(Writes, 'an import of device logs', {
      reopen: opens('Import logs'),
      shown: { Device: '0', 'Tab-delimited attendance file': 'clock.txt' },
      fresh: { Device: '0', 'Tab-delimited attendance file': '' },
    }),
    named(Writes, 'an edited attendance group', {
      reopen: opens(/^Edit .*Warehouse/),
      shown: { Group: 'Warehouse', 'Minutes of grace': '15' },
      fresh: { Group: 'Warehouse', 'Minutes of grace': '10' },
    }),
    {
      name: 'a free-day grant',
      path: '/operations/attendance/free-days',
      roles: [118],
      route: 'POST /human-resources/free-days',
      act: async () => {
        fireEvent.click(await screen.findByRole('button', { name: 'Grant free days' }))
        await screen.findByRole('option', { name: 'Ann Okafor' })
        fireEvent.change(screen.getByLabelText('Staff'), { target: { value: '1' } })
        fireEvent.change(screen.getByLabelText('Description'), { target: { value: 'Year-end' } })
        fireEvent.change(screen.getByLabelText('Number of days'), { target: { value: '2' } })
        fireEvent.click(screen.getAllByRole('button', { name: 'Grant free days' }).at(-1) as HTMLElement)
      },
      reopen: opens('Grant free days'),
      shown: { Staff: '1', Description: 'Year-end', 'Number of days': '2' },
      fresh: { Staff: '', Description: '', 'Number of days': '1' },
      done: 'Free days granted to 1 staff member',
      once: (data) => data.grants.map((grant) => `${grant.description}: ${String(grant.credit)}`),
      expected: ['Year-end: 2'],
    },
  ]
  itShowsHeldWritesReopened(Reopened, ({ path, roles, data = attendanceData }, lose) => show(path, roles, data(), lose(attendanceRoutes)))

  // Two groups no staff is assigned to, each deleted from its own row.
  itKeepsEachRowsAttempt(
    [
      {
        name: 'a deleted attendance group',
        route: 'DELETE /human-resources/attendance-groups/:id',
        list: 'GET /human-resources/attendance-groups',
        rows: ['Head office', 'Warehouse'],
        open: async (row) => { fireEvent.click(await screen.findByRole('button', { name: new RegExp(`^Delete .*${row}`) })) },
        confirm: 'Delete',
        done: 'Attendance group deleted',
        once: (data: AttendanceData) => data.groups,
        expected: [],
      },
    ],
    (_write, lose) => show(Groups, [], { ...attendanceData(), staff: [] }, lose(attendanceRoutes)),
  )
})
