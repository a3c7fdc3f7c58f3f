import { describe, expect, it } from 'vitest'
import { configure, fireEvent, render, screen, within } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { MemoryRouter } from 'react-router-dom'
import { PageDialogs } from '../../../kit/PageDialogs.tsx'
import { envelope, type FakeRoute } from '../../../test/fakeRoute.ts'
import { fakeRoutes, service, serveFakeService } from '../../../test/service.ts'
import { stockSetupData, stockSetupRoutes, type StockSetupData } from './fakeRoutes.ts'
import { InventorySetupScreen } from './InventorySetupScreen.tsx'
import { readAs } from '../../../test/isolation.ts'

serveFakeService()
configure({ asyncUtilTimeout: 8_000 })

const lookups: FakeRoute<null>[] = [
  { method: 'GET', path: '/stores', answer: () => envelope([{ id: 1, description: 'Main Store' }, { id: 2, description: 'Front Shop' }]) },
  { method: 'GET', path: '/products', answer: () => envelope({ fields: ['ProductId', 'Code', 'Description'], data: [[101, 'MLK1', 'Milk 1L'], [102, 'BRD', 'Bread loaf']] }) },
]

function show(tab: string, change: (data: StockSetupData) => void = () => undefined) {
  const data = stockSetupData()
  change(data)
  service.use(fakeRoutes(stockSetupRoutes, data), fakeRoutes(lookups, null))
  render(
    <QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}>
      <MemoryRouter initialEntries={[`/administrative/stocks/inventorysetup?tab=${tab}`]}>
        <InventorySetupScreen />
        <PageDialogs />
      </MemoryRouter>
    </QueryClientProvider>,
  )
  return data
}

const rowOf = (name: string) => screen.getAllByRole('cell', { name })[0].closest('tr') as HTMLElement

describe('inventory set-up', { timeout: 20_000 }, () => {
  it('shows the system default adjustment type with no actions, and edits the others', async () => {
    const data = show('adjustment-types')
    await screen.findByRole('cell', { name: 'General Stock Count' })
    const fixed = within(rowOf('System default'))
    expect(fixed.getAllByText('System default')).toHaveLength(2)
    expect(fixed.queryByRole('button')).toBeNull()
    fireEvent.click(within(rowOf('Breakage')).getByRole('button', { name: 'Edit' }))
    const dialog = screen.getByRole('dialog', { name: 'Edit adjustment type' })
    fireEvent.change(within(dialog).getByLabelText('Description'), { target: { value: 'Breakage in store' } })
    fireEvent.click(within(dialog).getByRole('button', { name: 'Save' }))
    await screen.findByText('Adjustment type saved.')
    expect(data.adjustmentTypes.find((type) => type.id === 5)).toEqual({ id: 5, description: 'Breakage in store', storeId: null, locationGroupId: null })
  })

  it('adds a location in a store and its group, after asking for the store', async () => {
    const data = show('locations')
    await screen.findByRole('cell', { name: 'Aisle 1' })
    fireEvent.click(screen.getByRole('button', { name: 'Add location' }))
    const dialog = screen.getByRole('dialog', { name: 'Add location' })
    fireEvent.change(within(dialog).getByLabelText('Description'), { target: { value: 'Cold room' } })
    fireEvent.click(within(dialog).getByRole('button', { name: 'Save' }))
    await within(dialog).findByText('Choose a store.')
    await within(dialog).findByRole('option', { name: 'Main Store' })
    fireEvent.change(within(dialog).getByLabelText('Store'), { target: { value: '1' } })
    await within(dialog).findByRole('option', { name: 'Chilled' })
    fireEvent.change(within(dialog).getByLabelText('Location group'), { target: { value: '21' } })
    fireEvent.click(within(dialog).getByRole('button', { name: 'Save' }))
    await screen.findByText('Location saved.')
    expect(rowOf('Cold room').textContent).toContain('Chilled')
    expect(data.locations.at(-1)).toMatchObject({ description: 'Cold room', storeId: 1, locationGroupId: 21 })
  })

  it('deletes a group once the user confirms', async () => {
    const data = show('groups')
    fireEvent.click(within((await screen.findByRole('cell', { name: 'Chilled' })).closest('tr') as HTMLElement).getByRole('button', { name: 'Delete' }))
    fireEvent.click(within(await screen.findByRole('alertdialog', { name: 'Delete location group' })).getByRole('button', { name: 'Delete' }))
    await screen.findByText('Location group deleted.')
    expect(data.groups).toEqual([])
  })

  it("saves a location's ticked products over those it holds", async () => {
    const data = show('locations')
    fireEvent.click(within((await screen.findByRole('cell', { name: 'Aisle 1' })).closest('tr') as HTMLElement).getByRole('button', { name: 'Assign products' }))
    const dialog = screen.getByRole('dialog', { name: 'Assign products — Aisle 1' })
    await within(dialog).findByText('1 products assigned')
    expect(await within(dialog).findByRole('checkbox', { name: 'Milk 1L' })).toHaveProperty('checked', true)
    fireEvent.click(within(dialog).getByRole('checkbox', { name: 'Bread loaf' }))
    fireEvent.click(within(dialog).getByRole('button', { name: 'Save' }))
    await screen.findByText('Location products saved.')
    expect(data.productSaves).toEqual([{ locationId: 11, productIds: [101, 102] }])
  })

  it('offers no save of location products whose load failed', async () => {
    const data = show('locations', (fake) => { fake.failLoads.push('GET /inventory-operations/locations/:id/products') })
    fireEvent.click(within((await screen.findByRole('cell', { name: 'Aisle 1' })).closest('tr') as HTMLElement).getByRole('button', { name: 'Assign products' }))
    const dialog = screen.getByRole('dialog', { name: 'Assign products — Aisle 1' })
    await within(dialog).findByText('The service could not read this list.')
    expect(within(dialog).getByRole('button', { name: 'Try again' })).toBeTruthy()
    expect(within(dialog).getByRole('button', { name: 'Save' })).toHaveProperty('disabled', true)
    expect(within(dialog).queryByRole('checkbox')).toBeNull()
    expect(data.productSaves).toEqual([])
  })

  it('generates reorder recommendations, all selected, and applies the chosen ones', async () => {
    const data = show('reorder-levels')
    fireEvent.change(await screen.findByLabelText('Products'), { target: { value: 'department' } })
    expect(screen.getByRole('button', { name: 'Generate recommendations' })).toHaveProperty('disabled', true)
    fireEvent.change(screen.getByLabelText('Products'), { target: { value: 'all' } })
    fireEvent.click(screen.getByRole('button', { name: 'Last December' }))
    await screen.findByText('31 days selected')
    fireEvent.click(screen.getByRole('button', { name: 'Generate recommendations' }))
    await screen.findByText('Recommendations generated.')
    expect(screen.getByRole('cell', { name: '2.46' })).toBeTruthy()
    expect(data.reorderRequests).toMatchObject([{ horizonDays: 30, leadTimeDays: 7, filterMode: 'all', filterId: '', scope: 0 }])
    fireEvent.click(screen.getByRole('checkbox', { name: readAs('Select Bread loaf') }))
    fireEvent.click(screen.getByRole('button', { name: 'Apply selected recommendations' }))
    await screen.findByText('1 product settings updated.')
    expect(data.applied).toMatchObject([{ productId: 101, suggestedReorderLevel: 20 }])
    expect(screen.queryByRole('cell', { name: 'Milk 1L' })).toBeNull()
  })

  it('asks for recommendations plain: after no answer it says to check, and asking again lists each product once', async () => {
    const data = show('reorder-levels')
    data.dropReplies.push('POST /inventory-operations/reorder-recommendations')
    fireEvent.click(await screen.findByRole('button', { name: 'Generate recommendations' }))
    await screen.findByText('The service did not answer. The current state is shown; check it before trying again.')
    expect(screen.queryByRole('cell', { name: 'Milk 1L' })).toBeNull()
    fireEvent.click(screen.getByRole('button', { name: 'Generate recommendations' }))
    await screen.findByText('Recommendations generated.')
    expect(screen.getAllByRole('cell', { name: 'Milk 1L' })).toHaveLength(1)
    expect(data.reorderRequests).toHaveLength(2)
    expect(data.reorderRequests[0]).not.toHaveProperty('idempotencyKey')
  })

  it('applies reorder levels plain: after no answer it says to check, and applying again sets each level once', async () => {
    const data = show('reorder-levels')
    data.dropReplies.push('POST /inventory-operations/reorder-recommendations/apply')
    fireEvent.click(await screen.findByRole('button', { name: 'Generate recommendations' }))
    await screen.findByText('Recommendations generated.')
    fireEvent.click(screen.getByRole('button', { name: 'Apply selected recommendations' }))
    await screen.findByText('The service did not answer. The current state is shown; check it before trying again.')
    fireEvent.click(screen.getByRole('button', { name: 'Apply selected recommendations' }))
    await screen.findByText('2 product settings updated.')
    expect(data.levels).toEqual({ 101: { reorderLevel: 20, orderQuantity: 60 }, 102: { reorderLevel: 8, orderQuantity: 30 } })
  })
})
