import { describe, expect, it } from 'vitest'
import { configure, fireEvent, render, screen, waitFor, within } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { fakeRoutes, service, serveFakeService } from '../../../test/service.ts'
import { envelope, problem } from '../../../test/fakeRoute.ts'
import { countData, countRoutes, type CountData } from './fakeRoutes.ts'
import { CountSessionPage } from './CountSessionPage.tsx'
import { stockSetupData, stockSetupRoutes } from '../setup/fakeRoutes.ts'
import { stockKeys } from '../../../shared/stock/keys.ts'
import { readAs } from '../../../test/isolation.ts'

serveFakeService()
configure({ asyncUtilTimeout: 8_000 })

function show(canManage = true, change: (data: CountData) => void = () => undefined, client = new QueryClient({ defaultOptions: { queries: { retry: false } } })) {
  const data = countData()
  service.use(fakeRoutes(countRoutes, data))
  change(data)
  render(
    <QueryClientProvider client={client}>
      <CountSessionPage id={31} canManage={canManage} onBack={() => undefined} onCancelled={() => undefined} />
    </QueryClientProvider>,
  )
  return data
}

const rowOf = (name: string) => screen.getByRole('button', { name, hidden: true }).closest('tr') as HTMLElement

describe('a stock-count session', { timeout: 20_000 }, () => {
  it("records the manager's count under the default category and shows it on the sheet", async () => {
    const data = show()
    fireEvent.click(await screen.findByRole('button', { name: 'Milk 1L' }))
    const dialog = await screen.findByRole('dialog', { name: 'Milk 1L' })
    await within(dialog).findByText('No one has counted this product yet.')
    await within(dialog).findByRole('option', { name: 'General Stock Count' })
    expect(within(dialog).getByLabelText('Count category')).toHaveProperty('value', '4')
    fireEvent.click(within(dialog).getByRole('button', { name: 'Save count' }))
    expect(await within(dialog).findByText('Choose a category and enter a valid physical quantity. Location is optional.')).toBeTruthy()
    fireEvent.change(within(dialog).getByLabelText('Physical quantity'), { target: { value: '10' } })
    fireEvent.click(within(dialog).getByRole('button', { name: 'Save count' }))
    await within(dialog).findByText('Total counted: 10')
    expect(data.entries.filter((entry) => entry.productId === 101)).toMatchObject([{ quantity: 10, participantId: 'manager' }])
    expect(within(rowOf('Milk 1L')).getByText('Lower')).toBeTruthy()
    expect(within(rowOf('Milk 1L')).getByText('-2')).toBeTruthy()
  })

  it('drops the stock figures read before it once finalised, so Store Stocks reads the counted ones', async () => {
    const client = new QueryClient({ defaultOptions: { queries: { retry: false, staleTime: 300_000 } } })
    client.setQueryData([...stockKeys.all, 'list'], { items: [] })
    service.use(fakeRoutes(stockSetupRoutes, stockSetupData()))
    show(true, () => undefined, client)
    fireEvent.click(await screen.findByRole('button', { name: 'Finalise stock count' }))
    const dialog = await screen.findByRole('dialog', { name: 'Finalise stock count' })
    const reason = within(dialog).getByLabelText('Final adjustment reason')
    await within(dialog).findByRole('option', { name: 'General Stock Count' })
    fireEvent.change(reason, { target: { value: within(dialog).getByRole('option', { name: 'General Stock Count' }).getAttribute('value') } })
    fireEvent.click(within(dialog).getByRole('button', { name: 'Finalise and post' }))
    await waitFor(() => { expect(client.getQueryState([...stockKeys.all, 'list'])?.isInvalidated).toBe(true) })
  })

  it("clears one product's counts and leaves the others", async () => {
    const data = show()
    fireEvent.click(await screen.findByRole('button', { name: 'Bread loaf' }))
    const dialog = await screen.findByRole('dialog', { name: 'Bread loaf' })
    await within(dialog).findByText('Total counted: 5')
    fireEvent.click(within(dialog).getByRole('button', { name: 'Clear product counts' }))
    await screen.findByText('This removes every submitted count for Bread loaf. Other products in this session are not affected.')
    fireEvent.click(screen.getByRole('button', { name: 'Clear counts' }))
    await within(dialog).findByText('No one has counted this product yet.')
    expect(data.entries).toEqual([])
    expect(within(rowOf('Bread loaf')).getByText('Uncounted')).toBeTruthy()
  })

  it('shows a cleared product uncounted, with nothing to adjust and no loss, before the sheet is read again', async () => {
    show()
    fireEvent.click(await screen.findByRole('button', { name: 'Bread loaf' }))
    const dialog = await screen.findByRole('dialog', { name: 'Bread loaf' })
    await within(dialog).findByText('Total counted: 5')
    // Bread: 5 at the count's start, cost 600; the sheet cannot be read again.
    service.use(fakeRoutes([{ method: 'GET', path: '/stock-count/sessions/:id/master-sheet', answer: () => ({ status: 503 }) }], {}))
    fireEvent.click(within(dialog).getByRole('button', { name: 'Clear product counts' }))
    fireEvent.click(await screen.findByRole('button', { name: 'Clear counts' }))
    await within(dialog).findByText('No one has counted this product yet.')
    const row = rowOf('Bread loaf')
    expect(within(row).getByText('Uncounted')).toBeTruthy()
    expect(row.textContent).not.toContain('-5')
    expect(row.textContent).not.toContain('3,000')
    expect(screen.queryByText(/3,000\.00/)).toBeNull()
  })

  it("names each figure of a product's line", async () => {
    show(true, (fake) => { fake.products[1].lastUpdated = '2026-12-15T10:30:00' })
    await screen.findByRole('button', { name: 'Bread loaf' })
    const row = rowOf('Bread loaf')
    const figures = [...row.querySelectorAll('dt')].map((term) => [term.textContent, term.nextElementSibling?.textContent])
    // Bread: 5 at the start, counted once as 5, cost 600 and price 800.
    expect(figures).toEqual([
      ['Frequency', '1'],
      ['Counters', '1'],
      ['Updated', expect.stringContaining('10:30')],
      ['Initial', '5'],
      ['Current (first count)', '5'],
      ['Counted', '5'],
      ['Adjust by', '0'],
      ['Status', 'Matched'],
      ['Current / projected', '5 / 5'],
      ['Cost / price', '₦600.00 / ₦800.00'],
      ['Value', '₦3,000.00'],
      ['Gain / loss', '₦0.00'],
    ])
  })

  it('says so when no counter address is set up for the installation, and makes no invitation', async () => {
    const invitations: string[] = []
    service.events.on('request:start', ({ request }) => { if (request.url.endsWith('/invitations')) invitations.push(request.url) })
    show()
    await screen.findByRole('button', { name: 'Milk 1L' })
    fireEvent.click(screen.getByRole('button', { name: 'Generate counter QR code' }))
    expect(await screen.findByText('The counter web address has not been configured for this Quillmar installation.')).toBeTruthy()
    service.events.removeAllListeners()
    expect(invitations).toEqual([])
  })

  it("says the master sheet's failure in the service's words, else its own", async () => {
    show(true, () => { service.use(fakeRoutes([{ method: 'GET', path: '/stock-count/sessions/:id/master-sheet', answer: () => problem(409, 'The count is being reopened.') }], {})) })
    expect(await screen.findByText('The count is being reopened.')).toBeTruthy()
  })

  it("never reads counter results that are not a list as nobody's counts", async () => {
    show(true, () => { service.use(fakeRoutes([{ method: 'GET', path: '/stock-count/sessions/:id/products/:productId/counter-results', answer: () => envelope({ rows: 'cut' }) }], {})) })
    fireEvent.click(await screen.findByRole('button', { name: 'Bread loaf' }))
    const dialog = await screen.findByRole('dialog', { name: 'Bread loaf' })
    expect(await within(dialog).findByText('Unable to load the stock-count master sheet.')).toBeTruthy()
    expect(within(dialog).queryByText('No one has counted this product yet.')).toBeNull()
    expect(within(dialog).queryByText(/Total counted/)).toBeNull()
  })

  it('offers a viewer neither recording nor finalising', async () => {
    show(false)
    fireEvent.click(await screen.findByRole('button', { name: 'Milk 1L' }))
    await screen.findByRole('dialog', { name: 'Milk 1L' })
    expect(screen.queryByRole('region', { name: 'Record physical count' })).toBeNull()
    expect(screen.queryByRole('button', { name: 'Finalise stock count' })).toBeNull()
    expect(screen.queryByRole('button', { name: 'Set up locations' })).toBeNull()
  })

  it('narrows the sheet to the products kept at a location', async () => {
    show(true, (fake) => { fake.products[1].location = 'Aisle 1' })
    await screen.findByRole('button', { name: 'Bread loaf' })
    fireEvent.change(screen.getByLabelText('Location'), { target: { value: 'Aisle 1' } })
    expect(screen.queryByRole('button', { name: 'Milk 1L' })).toBeNull()
    expect(screen.getByRole('button', { name: 'Bread loaf' })).toBeTruthy()
    fireEvent.change(screen.getByLabelText('Location'), { target: { value: '' } })
    expect(screen.getByRole('button', { name: 'Milk 1L' })).toBeTruthy()
  })

  it('narrows the sheet to the products whose initial quantity falls within the bounds', async () => {
    show()
    await screen.findByRole('button', { name: 'Bread loaf' })
    // Milk starts at 12, bread at 5.
    fireEvent.change(screen.getByLabelText('Min Initial'), { target: { value: '6' } })
    expect(screen.queryByRole('button', { name: 'Bread loaf' })).toBeNull()
    expect(screen.getByRole('button', { name: 'Milk 1L' })).toBeTruthy()
    fireEvent.change(screen.getByLabelText('Max Initial'), { target: { value: '10' } })
    expect(screen.queryByRole('button', { name: 'Milk 1L' })).toBeNull()
    fireEvent.change(screen.getByLabelText('Min Initial'), { target: { value: '' } })
    expect(screen.getByRole('button', { name: 'Bread loaf' })).toBeTruthy()
  })

  describe('its store locations', () => {
    // The session counts store 2, "Shop Floor"; the store keeps "Back shelf".
    const setUp = async () => {
      const setup = stockSetupData()
      show()
      service.use(fakeRoutes(stockSetupRoutes, setup))
      fireEvent.click(await screen.findByRole('button', { name: 'Set up locations' }))
      const dialog = await screen.findByRole('dialog', { name: 'Set up locations' })
      await within(dialog).findByText('Back shelf')
      return { setup, dialog }
    }

    it('adds a named location to the store and removes one after asking', async () => {
      const { setup, dialog } = await setUp()
      expect(within(dialog).getByText('Add the locations counters can choose for Shop Floor.')).toBeTruthy()
      expect(within(dialog).queryByText('Aisle 1')).toBeNull()
      expect(within(dialog).getByLabelText('Location name')).toHaveProperty('maxLength', 50)
      fireEvent.click(within(dialog).getByRole('button', { name: 'Add location' }))
      expect(await within(dialog).findByText('Enter a location name.')).toBeTruthy()
      fireEvent.change(within(dialog).getByLabelText('Location name'), { target: { value: '  Cold room ' } })
      fireEvent.click(within(dialog).getByRole('button', { name: 'Add location' }))
      await within(dialog).findByText('Cold room')
      expect(setup.locations.at(-1)).toMatchObject({ description: 'Cold room', storeId: 2, locationGroupId: null })
      fireEvent.click(within(dialog).getByRole('button', { name: readAs('Remove Back shelf') }))
      expect(await screen.findByText('Remove "Back shelf"? Counters will no longer be able to select this location.')).toBeTruthy()
      fireEvent.click(screen.getByRole('button', { name: 'Remove' }))
      await waitFor(() => { expect(within(dialog).queryByText('Back shelf')).toBeNull() })
      expect(setup.locations.map((location) => location.description)).toEqual(['Aisle 1', 'Cold room'])
    })

    it.each([
      { failing: 'POST', path: '/inventory-operations/locations', text: 'Unable to save this location.' },
      { failing: 'DELETE', path: '/inventory-operations/locations/:id', text: 'Unable to remove this location.' },
    ] as const)('says "$text" when the service refuses without words', async ({ failing, path, text }) => {
      const { dialog } = await setUp()
      service.use(fakeRoutes([{ method: failing, path, answer: () => ({ status: 400 }) }], {}))
      if (failing === 'POST') {
        fireEvent.change(within(dialog).getByLabelText('Location name'), { target: { value: 'Cold room' } })
        fireEvent.click(within(dialog).getByRole('button', { name: 'Add location' }))
      } else {
        fireEvent.click(within(dialog).getByRole('button', { name: readAs('Remove Back shelf') }))
        fireEvent.click(await screen.findByRole('button', { name: 'Remove' }))
      }
      expect(await within(dialog).findByText(text)).toBeTruthy()
    })

    it('says "Unable to load locations." when the list cannot be read', async () => {
      show()
      service.use(fakeRoutes([{ method: 'GET', path: '/inventory-operations/locations', answer: () => ({ status: 503 }) }], {}))
      fireEvent.click(await screen.findByRole('button', { name: 'Set up locations' }))
      expect(await screen.findByText('Unable to load locations.')).toBeTruthy()
    })
  })
})
