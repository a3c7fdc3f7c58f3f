import { describe, expect, it } from 'vitest'
import { configure, fireEvent, render, screen, within } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { fakeRoutes, service, serveFakeService } from '../../../test/service.ts'
import { envelope, problem, type FakeAnswer } from '../../../test/fakeRoute.ts'
import { countData, countRoutes } from './fakeRoutes.ts'
import { CountRegister } from './CountRegister.tsx'

serveFakeService()
configure({ asyncUtilTimeout: 8_000 })

const Names = ['Monthly count — December', 'Dairy check', 'Year end']

function show(change: (sessions: ReturnType<typeof countData>['sessions']) => void = () => undefined, selectionItems?: unknown, sessionsAnswer?: FakeAnswer) {
  const data = countData()
  if (selectionItems !== undefined) data.selectionItems = selectionItems as typeof data.selectionItems
  const base = data.sessions[0]
  data.sessions = [
    { ...base, id: 31, description: 'Monthly count — December', storeId: 2, store: 'Shop Floor', selectionMode: 0, startDate: '2026-12-15T12:00:00Z' },
    { ...base, id: 32, description: 'Dairy check', storeId: 3, store: 'Warehouse', selectionMode: 2, selections: '7', startDate: '2026-12-01T12:00:00Z' },
    { ...base, id: 33, description: 'Year end', storeId: 2, store: 'Shop Floor', selectionMode: 2, selections: '7', startDate: '2026-11-20T12:00:00Z' },
  ]
  change(data.sessions)
  service.use(fakeRoutes(countRoutes, data))
  if (sessionsAnswer) service.use(fakeRoutes([{ method: 'GET', path: '/stock-count/sessions', answer: () => sessionsAnswer }], {}))
  render(
    <QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}>
      <CountRegister canManage={false} cancelled={new Set()} onOpen={() => undefined} />
    </QueryClientProvider>,
  )
}

const listed = () => Names.filter((name) => screen.queryByText(name) !== null)

describe('the stock-count register', () => {
  it.each<{ filter: string; fields: Record<string, string>; shown: string[] }>([
    { filter: 'the store', fields: { Store: '3' }, shown: ['Dairy check'] },
    { filter: 'the product scope', fields: { 'Product scope': '2' }, shown: ['Dairy check', 'Year end'] },
    { filter: 'a first day, itself included', fields: { 'Started from': '2026-12-01' }, shown: ['Monthly count — December', 'Dairy check'] },
    { filter: 'a last day, itself included', fields: { 'Started to': '2026-12-01' }, shown: ['Dairy check', 'Year end'] },
    { filter: 'one day', fields: { 'Started from': '2026-12-15', 'Started to': '2026-12-15' }, shown: ['Monthly count — December'] },
    { filter: 'the store and the scope', fields: { Store: '2', 'Product scope': '2' }, shown: ['Year end'] },
  ])('lists the sessions of $filter', async ({ fields, shown }) => {
    show()
    await screen.findByText('Year end')
    for (const [label, value] of Object.entries(fields)) fireEvent.change(screen.getByLabelText(label), { target: { value } })
    expect(listed()).toEqual(shown)
  })

  it('offers the stores its sessions were counted in', async () => {
    show()
    await screen.findByText('Year end')
    expect([...screen.getByLabelText<HTMLSelectElement>('Store').options].map((option) => option.text)).toEqual(['All stores', 'Shop Floor', 'Warehouse'])
  })

  it('explains the accuracy, naming the zero-stock matches of a finalised session', async () => {
    // Two products; bread counted as its stock; one more confirmed at zero stock when finalised.
    show((sessions) => { Object.assign(sessions[0], { completed: true, zeroStockMatched: 1 }) })
    await screen.findByText('Year end')
    const note = (name: string) => screen.getByText(name).closest('tr')?.querySelector('[title]')?.getAttribute('title')
    expect(note('Monthly count — December')).toBe('1 recorded matches; 1 zero-stock matches confirmed at finalisation.')
    expect(note('Dairy check')).toBe('Uncounted products remain unmatched until finalisation.')
  })
})

describe('a register that cannot be read', () => {
  it.each<{ reply: string; answer: FakeAnswer; shows: string }>([
    { reply: 'refused in words', answer: problem(409, 'Stock counts are paused for the year-end audit.'), shows: 'Stock counts are paused for the year-end audit.' },
    { reply: 'refused without words', answer: { status: 503 }, shows: 'Unable to load stock-count sessions. Refresh and try again.' },
    { reply: 'cut to something that is not a list', answer: envelope({ rows: 'cut' }), shows: 'Unable to load stock-count sessions. Refresh and try again.' },
  ])('says so when the list is $reply', async ({ answer, shows }) => {
    show(undefined, undefined, answer)
    expect(await screen.findByText(shows)).toBeTruthy()
    expect(screen.queryByText('No stock-count sessions')).toBeNull()
  })
})

describe("a session's saved selection", () => {
  const viewSelection = async (name: string) => {
    await screen.findByText('Year end')
    const row = screen.getByText(name).closest('tr') as HTMLElement
    fireEvent.click(within(row).getByRole('button', { name: 'View selection' }))
    return screen.findByRole('dialog', { name: 'View selection' })
  }

  it.each<{ saved: string; mode: number; selections: string | null; shows: string[] }>([
    { saved: 'no scope', mode: 0, selections: null, shows: ['This session covers all products.'] },
    // Categories 7 Dairy, 8 Bakery and 9 Frozen exist; the session saved 9 and 7.
    { saved: 'two of three categories', mode: 2, selections: '9,7', shows: ['Dairy', 'Frozen'] },
    { saved: 'categories since removed', mode: 2, selections: '55,56', shows: ['The saved selections are no longer available.'] },
    { saved: 'nothing where a scope needs items', mode: 2, selections: null, shows: ['The saved selections are no longer available.'] },
    { saved: 'a stock-activity range', mode: 10, selections: '2026-12-01:2026-12-15', shows: ['01-Dec-2026 to 15-Dec-2026'] },
    { saved: 'a range of moments', mode: 10, selections: '2026-12-01T00:00:00:2026-12-15T23:59:59', shows: ['01-Dec-2026 to 15-Dec-2026'] },
  ])('shows $saved', async ({ mode, selections, shows }) => {
    show((sessions) => { Object.assign(sessions[1], { selectionMode: mode, selections }) })
    const dialog = await viewSelection('Dairy check')
    for (const text of shows) expect(await within(dialog).findByText(text)).toBeTruthy()
    expect(within(dialog).queryByText('Bakery')).toBeNull()
    expect(within(dialog).queryAllByRole('listitem').map((item) => item.textContent)).toEqual(mode === 2 && shows.length === 2 ? shows : [])
  })

  it("says the scope's items could not be read when the reply is not a list, never that they are gone", async () => {
    show(undefined, { 2: { rows: 'cut' } })
    const dialog = await viewSelection('Dairy check')
    expect(await within(dialog).findByRole('button', { name: 'Try again' })).toBeTruthy()
    expect(within(dialog).queryByText('The saved selections are no longer available.')).toBeNull()
  })
})
