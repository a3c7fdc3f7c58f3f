import { afterEach, describe, expect, it, vi } from 'vitest'
import { fireEvent, render, screen, waitFor, within } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { MemoryRouter, Route, Routes, useLocation } from 'react-router-dom'
import { fakeRoutes, service, serveFakeService } from '../../test/service.ts'
import { ToastList } from '../../test/ToastList.tsx'
import { staffData, staffRoutes, type StaffData } from './fakeRoutes.ts'
import { StaffScreen } from './StaffScreen.tsx'
import type { StaffRights } from './staffRights.ts'
import { readAs } from '../../test/isolation.ts'

serveFakeService()

const all: StaffRights = { staff: true, accounts: true, designations: true, userGroups: true, readLogs: true, adminUser: false, passwordChanges: true }
const none: StaffRights = { staff: false, accounts: false, designations: false, userGroups: false, readLogs: false, adminUser: false, passwordChanges: false }

function Where() {
  return <output aria-label="address">{useLocation().pathname}</output>
}

function show(path: string, rights: StaffRights, data: StaffData = staffData(), routes = staffRoutes) {
  service.use(fakeRoutes(routes, data))
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } })
  render(
    <QueryClientProvider client={client}>
      <MemoryRouter initialEntries={[path]}>
        <Routes>
          <Route path="/administrative/staff/manage/*" element={<StaffScreen rights={rights} />} />
          <Route path="*" element={<p>Elsewhere</p>} />
        </Routes>
        <Where />
      </MemoryRouter>
      <ToastList />
    </QueryClientProvider>,
  )
  return { client, data }
}

const address = () => screen.getByRole('status', { name: 'address' }).textContent

afterEach(() => {
  vi.restoreAllMocks()
})

describe('the staff page', { timeout: 20_000 }, () => {
  it.each([
    { name: 'a holder of role 22 only is moved to the designations', path: '/administrative/staff/manage', rights: { ...none, designations: true }, lands: '/administrative/staff/manage/designations' },
    { name: 'a staff editor asking for user groups gets the staff tab', path: '/administrative/staff/manage/user-groups', rights: { ...none, staff: true }, lands: '/administrative/staff/manage' },
    { name: 'a user with no tab leaves for the start', path: '/administrative/staff/manage', rights: none, lands: '/' },
    { name: 'the system account edit path lands on its details', path: '/administrative/staff/manage/edit/11', rights: all, lands: '/administrative/staff/manage/details/11' },
    { name: "a holder of role 22 only cannot open a staff member's details", path: '/administrative/staff/manage/details/21', rights: { ...none, designations: true }, lands: '/administrative/staff/manage/designations' },
    { name: "a holder of role 214 only cannot open a staff member's details", path: '/administrative/staff/manage/details/21', rights: { ...none, userGroups: true }, lands: '/administrative/staff/manage/user-groups' },
    { name: 'a holder of role 22 only cannot open a user group', path: '/administrative/staff/manage/user-groups/3', rights: { ...none, designations: true }, lands: '/administrative/staff/manage/designations' },
    { name: "the admin user opens a staff member's details", path: '/administrative/staff/manage/details/21', rights: { ...none, adminUser: true }, lands: '/administrative/staff/manage/details/21' },
  ])('$name', async ({ path, rights, lands }) => {
    show(path, rights)
    await waitFor(() => { expect(address()).toBe(lands) })
  })

  it.each([
    { list: 'staff', path: '/staff', opens: '/administrative/staff/manage', answer: { status: 200, body: { success: true, data: { rows: 'cut' } } }, shown: 'The business service answered something unexpected. Please try again.' },
    { list: 'staff', path: '/staff', opens: '/administrative/staff/manage', answer: { status: 403, body: { status: 403, title: 'Forbidden' } }, shown: 'An error occurred. Please try again.' },
    { list: 'designations', path: '/designations', opens: '/administrative/staff/manage/designations', answer: { status: 200, body: { success: true, data: { rows: 'cut' } } }, shown: 'The business service answered something unexpected. Please try again.' },
  ])('a $list list answered $answer.status with no list says so, never "no records" or a status word', async ({ path, opens, answer, shown }) => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined)
    show(opens, all, staffData(), staffRoutes.map((route) => (route.method === 'GET' && route.path === path ? { ...route, answer: () => answer } : route)))
    expect(await screen.findByText(shown)).toBeTruthy()
    expect(screen.queryByText(/^No staff found$|^No designations$|^Forbidden$/)).toBeNull()
  })

  it('a staff list answered without data lists nobody', async () => {
    show('/administrative/staff/manage', all, staffData(), staffRoutes.map((route) => (route.method === 'GET' && route.path === '/staff' ? { ...route, answer: () => ({ status: 200, body: { success: true, data: null } }) } : route)))
    expect(await screen.findByText('No staff found')).toBeTruthy()
  })

  it('the system account shows its badge and no actions', async () => {
    show('/administrative/staff/manage/details/11', all)
    await screen.findByRole('heading', { name: 'System Account' })
    expect(screen.getByText('SYSTEM ACCOUNT')).toBeTruthy()
    expect(screen.queryByRole('group', { name: 'Staff actions' })).toBeNull()
  })

  it('shows the failure of Set Status in the service words, else "An error occurred"', async () => {
    const data = staffData()
    data.refused.add('PUT /staff/:id/status')
    show('/administrative/staff/manage/details/21', all, data)
    fireEvent.click(await screen.findByRole('button', { name: 'Set Status' }))
    await within(screen.getByRole('list', { name: 'toasts' })).findByText('The service refused this change.')
    expect(data.staff.find((staff) => staff.staffId === 21)?.active).toBe(true)
  })

  it.each([
    { name: 'a staff record the service will not give', method: 'GET', path: '/staff/:id', status: 404, shown: 'Staff record not found.' },
    { name: 'a status change refused without words', method: 'PUT', path: '/staff/:id/status', status: 403, shown: 'An error occurred' },
  ])('$name shows "$shown", never the status', async ({ method, path, status, shown }) => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined)
    const bare = staffRoutes.map((route) => (route.method === method && route.path === path ? { ...route, answer: () => ({ status }) } : route))
    show('/administrative/staff/manage/details/21', all, staffData(), bare)
    if (method === 'PUT') fireEvent.click(await screen.findByRole('button', { name: 'Set Status' }))
    expect(await screen.findByText(shown)).toBeTruthy()
    expect(screen.queryByText(/Forbidden|Not Found|HTTP Error/)).toBeNull()
  })

  it('adds a guarantor to the list as the service holds it now, not as the page last read it', async () => {
    const data = staffData()
    show('/administrative/staff/manage/details/23', all, data)
    await screen.findByRole('heading', { name: 'Tunde Bakare' })
    // Someone else saved a guarantor after this page loaded.
    const tunde = data.staff.find((staff) => staff.staffId === 23)
    if (tunde) tunde.guarantors = [{ guarantorId: 1, firstName: 'Bola', lastName: 'Bakare', mobileNo: '0801', emailAddress: null, relationship: 'Brother' }]
    fireEvent.click(screen.getByRole('button', { name: 'Add Guarantor' }))
    const dialog = screen.getByRole('dialog', { name: 'Add Guarantor' })
    fireEvent.change(within(dialog).getByLabelText('First Name'), { target: { value: 'Kemi' } })
    fireEvent.click(within(dialog).getByRole('button', { name: 'Add Guarantor' }))
    expect(await within(dialog).findByText('First name, last name, mobile number, and relationship are required.')).toBeTruthy()
    fireEvent.change(within(dialog).getByLabelText('Last Name'), { target: { value: 'Adeyemi' } })
    fireEvent.change(within(dialog).getByLabelText('Mobile Number'), { target: { value: '0802' } })
    fireEvent.change(within(dialog).getByLabelText('Relationship'), { target: { value: 'Friend' } })
    fireEvent.click(within(dialog).getByRole('button', { name: 'Add Guarantor' }))
    await screen.findByText('Kemi Adeyemi')
    expect(tunde?.guarantors.map((guarantor) => guarantor.firstName)).toEqual(['Bola', 'Kemi'])
  })

  it('sends no guarantor list built from a record whose guarantors it could not read', async () => {
    const data = staffData()
    show('/administrative/staff/manage/details/23', all, data)
    await screen.findByRole('heading', { name: 'Tunde Bakare' })
    const tunde = data.staff.find((staff) => staff.staffId === 23)
    if (tunde) tunde.guarantors = [{ guarantorId: 1, firstName: 'Bola', lastName: 'Bakare', mobileNo: '0801', emailAddress: null, relationship: 'Brother' }]
    const saves: string[] = []
    service.events.on('request:start', ({ request }) => { if (request.method === 'PUT') saves.push(request.url) })
    service.use(fakeRoutes([{ method: 'GET', path: '/staff/:id', answer: () => ({ status: 200, body: { success: true, data: { ...tunde, guarantors: 'cut' } } }) }], {}))
    fireEvent.click(screen.getByRole('button', { name: 'Add Guarantor' }))
    const dialog = screen.getByRole('dialog', { name: 'Add Guarantor' })
    const fields = { 'First Name': 'Kemi', 'Last Name': 'Adeyemi', 'Mobile Number': '0802', Relationship: 'Friend' }
    for (const [label, value] of Object.entries(fields)) fireEvent.change(within(dialog).getByLabelText(label), { target: { value } })
    fireEvent.click(within(dialog).getByRole('button', { name: 'Add Guarantor' }))
    expect(await screen.findByText(/Could not add guarantor\.|Staff record not found\./)).toBeTruthy()
    service.events.removeAllListeners()
    expect(saves).toEqual([])
    expect(tunde?.guarantors.map((guarantor) => guarantor.firstName)).toEqual(['Bola'])
  })

  it('keeps the passwords of a new account and a changed password out of the query cache, the storages and the console', async () => {
    const lines: unknown[] = []
    for (const level of ['log', 'info', 'warn', 'error', 'debug'] as const) vi.spyOn(console, level).mockImplementation((...args: unknown[]) => { lines.push(args) })
    const { client, data } = show('/administrative/staff/manage/details/23', all)
    fireEvent.click(await screen.findByRole('button', { name: 'Create Account' }))
    const create = screen.getByRole('dialog', { name: /Create Account/ })
    fireEvent.change(within(create).getByLabelText('Username *'), { target: { value: 'tunde' } })
    fireEvent.change(within(create).getByLabelText('Password *'), { target: { value: 'first-Secret1' } })
    fireEvent.change(within(create).getByLabelText('Confirm Password *'), { target: { value: 'first-Secret1' } })
    fireEvent.click(within(create).getByRole('button', { name: 'Create Account' }))
    fireEvent.click(await screen.findByRole('button', { name: 'Change Password' }))
    const change = screen.getByRole('dialog', { name: /Change Password/ })
    fireEvent.change(within(change).getByLabelText('Password *'), { target: { value: 'second-Secret2' } })
    fireEvent.change(within(change).getByLabelText('Confirm Password *'), { target: { value: 'second-Secret2' } })
    data.refused.add('PUT /staff/:id/password')
    fireEvent.click(within(change).getByRole('button', { name: 'Change Password' }))
    expect(await within(change).findByText('The service refused this change.')).toBeTruthy()
    const kept = JSON.stringify([
      client.getQueryCache().getAll().map((query) => [query.queryKey, query.state.data]),
      client.getMutationCache().getAll().map((mutation) => mutation.state.variables),
      Object.entries(localStorage),
      Object.entries(sessionStorage),
      lines,
    ])
    expect(kept).not.toContain('first-Secret1')
    expect(kept).not.toContain('second-Secret2')
    expect(kept).toContain('tunde')
  })

  it("switches a designation's own roles one at a time and restores a refused one", async () => {
    const { data } = show('/administrative/staff/manage/designations', { ...none, designations: true })
    fireEvent.click(await screen.findByRole('button', { name: readAs('Roles of Storekeeper') }))
    const dialog = await screen.findByRole('dialog', { name: 'Roles: Storekeeper' })
    const role = (name: string) => within(dialog).getByRole<HTMLInputElement>('switch', { name: new RegExp(name) })
    await within(dialog).findByRole('switch', { name: /Refund without approval/ }, { timeout: 5000 })
    expect(role('Refund without approval').checked).toBe(true)
    expect(role('View stock').checked).toBe(false)
    fireEvent.click(role('View stock'))
    await waitFor(() => { expect(data.designations.find((entry) => entry.id === 2)?.roleIds).toEqual([15, 12]) })
    expect(role('View stock').checked).toBe(true)
    data.refusedRoles.add(15)
    fireEvent.click(role('Refund without approval'))
    expect(await within(dialog).findByText('This role cannot be changed.')).toBeTruthy()
    expect(role('Refund without approval').checked).toBe(true)
    expect(data.designations.find((entry) => entry.id === 2)?.roleIds).toEqual([15, 12])
  })

  it("renames a user group with its roles as held, and never with roles it could not read", async () => {
    const routes = staffRoutes.map((route) => (route.method === 'GET' && route.path === '/user-groups/:id/roles' ? { ...route, answer: () => ({ status: 200, body: { success: true, data: { assignedRoleIds: 'cut' } } }) } : route))
    const { data } = show('/administrative/staff/manage/user-groups', { ...none, userGroups: true }, staffData(), routes)
    const row = (await screen.findByRole('link', { name: 'Cashiers' })).closest('tr') as HTMLElement
    fireEvent.click(within(row).getByRole('button', { name: 'Edit' }))
    const dialog = await screen.findByRole('dialog', { name: 'Edit User Group' })
    fireEvent.change(within(dialog).getByLabelText('Name *'), { target: { value: 'Till staff' } })
    fireEvent.click(within(dialog).getByRole('button', { name: 'Save' }))
    expect(await within(dialog).findByText('Could not update the user group.')).toBeTruthy()
    expect(data.userGroups[0]).toEqual({ id: 1, description: 'Cashiers', roleIds: [12, 49] })
  })

  it.each([
    { what: 'an unreadable catalogue', path: '/staff/roles', body: { groups: 'cut', assignedRoleIds: [12] } },
    { what: 'a catalogue group whose roles are cut', path: '/staff/roles', body: { groups: [{ groupId: 1, groupName: 'Sales', roles: 'cut' }], assignedRoleIds: [12] } },
  ])('offers no "Apply All Roles" over $what', async ({ path, body }) => {
    const routes = staffRoutes.map((route) => (route.method === 'GET' && route.path === path ? { ...route, answer: () => ({ status: 200, body: { success: true, data: body } }) } : route))
    show('/administrative/staff/manage/details/21', all, staffData(), routes)
    fireEvent.click(await screen.findByRole('button', { name: 'Assign Roles' }))
    const dialog = await screen.findByRole('dialog', { name: /Assign Roles/ })
    expect(await within(dialog).findByText('An error occurred')).toBeTruthy()
    expect(within(dialog).queryByRole('button', { name: 'Apply All Roles' })).toBeNull()
  })

  it('says a user group list that failed to load failed, not that the group is missing', async () => {
    const routes = staffRoutes.map((route) => (route.method === 'GET' && route.path === '/user-groups' ? { ...route, answer: () => ({ status: 503 }) } : route))
    show('/administrative/staff/manage/user-groups/1', { ...none, userGroups: true }, staffData(), routes)
    expect(await screen.findByText('Could not load user groups.')).toBeTruthy()
    expect(screen.queryByText('User group not found.')).toBeNull()
  })

  it("shows a user group's roles as the service holds them", async () => {
    show('/administrative/staff/manage/user-groups/1', { ...none, userGroups: true })
    expect((await screen.findByRole<HTMLInputElement>('switch', { name: /View stock/ }, { timeout: 5000 })).checked).toBe(true)
    expect(screen.getByRole<HTMLInputElement>('switch', { name: /Refund without approval/ }).checked).toBe(false)
  })
})
