import { describe, expect, it } from 'vitest'
import { configure, fireEvent, render, screen } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { fakeRoutes, service, serveFakeService } from '../../../test/service.ts'
import { countData, countRoutes } from './fakeRoutes.ts'
import { CountRegister } from './CountRegister.tsx'

serveFakeService()
configure({ asyncUtilTimeout: 8_000 })

const Names = ['Monthly count — December', 'Dairy check', 'Year end']

function show(change: (sessions: ReturnType<typeof countData>['sessions']) => void = () => undefined) {
  const data = countData()
  const base = data.sessions[0]
  data.sessions = [
    { ...base, id: 31, description: 'Monthly count — December', storeId: 2, store: 'Shop Floor', selectionMode: 0, startDate: '2026-12-15T12:00:00Z' },
    { ...base, id: 32, description: 'Dairy check', storeId: 3, store: 'Warehouse', selectionMode: 2, selections: '7', startDate: '2026-12-01T12:00:00Z' },
    { ...base, id: 33, description: 'Year end', storeId: 2, store: 'Shop Floor', selectionMode: 2, selections: '7', startDate: '2026-11-20T12:00:00Z' },
  ]
  change(data.sessions)
  service.use(fakeRoutes(countRoutes, data))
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
