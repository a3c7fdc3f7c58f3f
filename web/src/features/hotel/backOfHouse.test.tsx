import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { fireEvent, render, screen, within } from '@testing-library/react'
import type { ReactNode } from 'react'
import { MemoryRouter } from 'react-router-dom'
import { beforeEach, describe, expect, it } from 'vitest'
import { fakeRoutes, service, serveFakeService } from '../../test/service.ts'
import { hotelData, hotelRoutes, type HotelData } from './fakeRoutes.ts'
import { HousekeepingScreen } from './housekeeping/HousekeepingScreen.tsx'
import { KitchenScreen } from './kitchen/KitchenScreen.tsx'
import { RoomManagementScreen } from './property/RoomManagementScreen.tsx'

serveFakeService()

let data: HotelData
beforeEach(() => {
  sessionStorage.clear()
  data = hotelData()
  service.use(fakeRoutes(hotelRoutes, data))
})

function show(element: ReactNode) {
  render(
    <QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}>
      <MemoryRouter>{element}</MemoryRouter>
    </QueryClientProvider>,
  )
}

describe('housekeeping', () => {
  it('sends a cleaning with two of five items unticked as score 3 of 5', async () => {
    show(<HousekeepingScreen canConfigure={false} />)
    fireEvent.click(await screen.findByRole('button', { name: 'Complete cleaning' }))
    const dialog = await screen.findByRole('dialog', { name: 'Complete cleaning · A3' })
    fireEvent.change(within(dialog).getByLabelText('Housekeeper'), { target: { value: '21' } })
    fireEvent.click(within(dialog).getByLabelText('Towels replaced'))
    fireEvent.click(within(dialog).getByLabelText('Minibar restocked'))
    expect(within(dialog).getByText('Cleaning score: 3 out of 5')).toBeTruthy()
    fireEvent.click(within(dialog).getByLabelText('I confirm cleaning is complete and the room is ready.'))
    fireEvent.click(within(dialog).getByRole('button', { name: 'Complete cleaning' }))
    expect(await screen.findByText('Cleaning recorded. Room is clean.')).toBeTruthy()
    expect(data.writes).toEqual([{ route: 'clean 103', body: { staffId: 21, score: 3, max: 5 } }])
  })

  it('after a lost reply reads the room back as clean and says the cleaning was recorded, with nothing more to press', async () => {
    data.dropReplies.push('POST /hotel/rooms/clean')
    show(<HousekeepingScreen canConfigure={false} />)
    fireEvent.click(await screen.findByRole('button', { name: 'Complete cleaning' }))
    const dialog = await screen.findByRole('dialog', { name: 'Complete cleaning · A3' })
    fireEvent.change(await within(dialog).findByLabelText('Housekeeper'), { target: { value: '21' } })
    fireEvent.click(within(dialog).getByLabelText('I confirm cleaning is complete and the room is ready.'))
    fireEvent.click(within(dialog).getByRole('button', { name: 'Complete cleaning' }))
    expect(await screen.findByText('No answer came back, but the service holds it. It was recorded. Cleaning recorded. Room is clean.')).toBeTruthy()
    expect(screen.queryByRole('dialog')).toBeNull()
    expect(screen.queryByRole('button', { name: 'Complete cleaning' })).toBeNull()
    expect(data.writes).toHaveLength(1)
  })

  it('without a checklist tells a user who cannot configure it whom to ask', async () => {
    data.lookups.cleaningChecklist = []
    show(<HousekeepingScreen canConfigure={false} />)
    fireEvent.click(await screen.findByRole('button', { name: 'Complete cleaning' }))
    expect(await screen.findByText(/Ask an administrator to configure the cleaning checklist\./)).toBeTruthy()
  })

  it('offers every status but Clean, proposing Dirty for a clean room', async () => {
    show(<HousekeepingScreen canConfigure />)
    fireEvent.mouseDown(screen.getByRole('tab', { name: 'All rooms' }))
    fireEvent.click((await screen.findAllByRole('button', { name: 'Change status' }))[0])
    const dialog = await screen.findByRole('dialog', { name: 'Change status · A1' })
    const choice = within(dialog).getByLabelText<HTMLSelectElement>('Status')
    expect([...choice.options].map((option) => option.text)).toEqual(['Dirty', 'Out of service', 'House use', 'Out of order'])
    expect(choice.value).toBe('1')
  })
})

describe('the kitchen', () => {
  it.each([
    { name: 'Housekeeping', element: <HousekeepingScreen canConfigure={false} /> },
    { name: 'the Kitchen', element: <KitchenScreen /> },
  ])('$name says "Unable to load hotel data." when its lookups fail', async ({ element }) => {
    service.use(fakeRoutes([{ method: 'GET', path: '/hotel/lookups', answer: () => ({ status: 503 }) }], {}))
    show(element)
    expect(await screen.findByText('Unable to load hotel data.')).toBeTruthy()
  })

  it('will not mark a done meal served without who served it', async () => {
    show(<KitchenScreen />)
    fireEvent.mouseDown(screen.getByRole('tab', { name: /Done/ }))
    fireEvent.click(await screen.findByRole('button', { name: 'Mark served' }))
    const dialog = await screen.findByRole('dialog', { name: 'Meal 1 · Jollof rice' })
    fireEvent.click(within(dialog).getByRole('button', { name: 'Mark served' }))
    expect(within(dialog).getByText('Select the staff member who performed this step. This can differ from the operator recording it.')).toBeTruthy()
    expect(data.writes).toEqual([])
    fireEvent.change(within(dialog).getByLabelText('Served by'), { target: { value: '31' } })
    fireEvent.click(within(dialog).getByRole('button', { name: 'Mark served' }))
    expect(await screen.findByText('Meal updated.')).toBeTruthy()
    expect(data.writes).toEqual([{ route: 'meal 1', body: { statusId: 3, staffId: 31 } }])
  })
})

describe('room management', () => {
  it.each([
    { roles: [195, 222], tabs: ['Rooms', 'Floors', 'Buildings', 'Room Types'] },
    { roles: [222], tabs: ['Room Types'] },
  ])('shows the tabs of roles $roles', async ({ roles, tabs }) => {
    show(<RoomManagementScreen roomTypesOnly={false} hasRole={(role) => roles.includes(role)} />)
    await screen.findByRole('table')
    expect(screen.getAllByRole('tab').map((tab) => tab.textContent)).toEqual(tabs)
  })

  it('saves a room type with its consumable once and its rate', async () => {
    show(<RoomManagementScreen roomTypesOnly hasRole={() => true} />)
    fireEvent.click(await screen.findByRole('button', { name: 'New room type' }))
    const dialog = await screen.findByRole('dialog', { name: 'New room type' })
    fireEvent.change(within(dialog).getByLabelText('Code'), { target: { value: 'STE' } })
    fireEvent.change(within(dialog).getByLabelText('Description'), { target: { value: 'Suite' } })
    fireEvent.change(within(dialog).getByLabelText('Price per night'), { target: { value: '120.5' } })
    fireEvent.change(within(dialog).getByLabelText('Add product'), { target: { value: '70' } })
    expect([...within(dialog).getByLabelText<HTMLSelectElement>('Add product').options].map((option) => option.text)).toEqual(['Choose a product', 'Soap bar'])
    fireEvent.change(within(dialog).getByLabelText('Add price profile'), { target: { value: '1' } })
    expect(within(dialog).getByText('All price profiles have been added.')).toBeTruthy()
    fireEvent.click(within(dialog).getByRole('button', { name: 'Save' }))
    expect(await screen.findByText('Room type saved.')).toBeTruthy()
    expect(data.writes).toEqual([
      { route: 'PUT room-types/0', body: { id: 0, description: 'Suite', code: 'STE', price: 120.5, consumables: [{ productId: 70, quantity: 1 }], profilePrices: [{ profileId: 1, price: 0 }] } },
    ])
  })

  it('finds a consumable by name past the first 50 and offers at most 50 matches', async () => {
    data.lookups.products = [
      ...Array.from({ length: 60 }, (_, index) => ({ id: 100 + index, description: `Towel ${String(index + 1)}` })),
      { id: 200, description: 'Zinc soap' },
    ]
    show(<RoomManagementScreen roomTypesOnly hasRole={() => true} />)
    fireEvent.click(await screen.findByRole('button', { name: 'New room type' }))
    const dialog = await screen.findByRole('dialog', { name: 'New room type' })
    expect(within(dialog).getByText('Only active products marked Room Consumable are available. Enable this flag in Products, then refresh Room Management. Search by name; up to 50 matches are shown.')).toBeTruthy()
    const offered = () => [...within(dialog).getByLabelText<HTMLSelectElement>('Add product').options].slice(1).map((option) => option.text)
    expect(offered()).toHaveLength(50)
    expect(offered()).not.toContain('Zinc soap')
    const search = within(dialog).getByRole('searchbox')
    fireEvent.change(search, { target: { value: ' SOAP ' } })
    expect(offered()).toEqual(['Zinc soap'])
    fireEvent.change(within(dialog).getByLabelText('Add product'), { target: { value: '200' } })
    expect(within(dialog).getByLabelText('Zinc soap')).toBeTruthy()
    fireEvent.change(search, { target: { value: 'towel 5' } })
    expect(offered()).toEqual(['Towel 5', 'Towel 50', 'Towel 51', 'Towel 52', 'Towel 53', 'Towel 54', 'Towel 55', 'Towel 56', 'Towel 57', 'Towel 58', 'Towel 59'])
    fireEvent.change(search, { target: { value: '' } })
    expect(offered()).toHaveLength(50)
  })
})
