import { describe, expect, it } from 'vitest'
import { configure, fireEvent, render, screen, within } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { compressedRows, envelope, type FakeRoute } from '../../../test/fakeRoute.ts'
import { http, HttpResponse } from 'msw'
import { at, fakeRoutes, service, serveFakeService } from '../../../test/service.ts'
import { stockSetupData, stockSetupRoutes, type StockSetupData } from '../setup/fakeRoutes.ts'
import { IncentivesScreen } from './IncentivesScreen.tsx'

serveFakeService()
configure({ asyncUtilTimeout: 8_000 })

const lookups: FakeRoute<null>[] = [
  { method: 'GET', path: '/stores', answer: () => envelope([{ id: 1, description: 'Main Store' }]) },
  { method: 'GET', path: '/products', answer: () => envelope({ fields: ['ProductId', 'Code', 'Description'], data: [[101, 'MLK1', 'Milk 1L'], [102, 'BRD', 'Bread loaf']] }) },
  { method: 'GET', path: '/supplies/suppliers', answer: () => compressedRows([{ SupplierId: 1, UniversalId: null, Name: 'Acme Ltd', Address: '', MobileNo: '', EmailAddress: '', Rep: '' }]) },
  { method: 'GET', path: '/transactor-accounts', answer: () => envelope([{ transactorId: 18, fullName: 'Amaka Obi', isCustomer: true }]) },
]

function show(change: (data: StockSetupData) => void = () => undefined) {
  sessionStorage.clear()
  const data = stockSetupData()
  change(data)
  service.use(fakeRoutes(stockSetupRoutes, data), fakeRoutes(lookups, null))
  render(
    <QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}>
      <IncentivesScreen />
    </QueryClientProvider>,
  )
  return data
}

async function fillReceipt(dialog: HTMLElement) {
  await within(dialog).findByRole('option', { name: 'Main Store' })
  fireEvent.change(within(dialog).getByLabelText('Store'), { target: { value: '1' } })
  await within(dialog).findByRole('option', { name: 'Acme Ltd' })
  fireEvent.change(within(dialog).getByLabelText('Supplier'), { target: { value: '1' } })
  await within(dialog).findByRole('option', { name: 'Milk 1L' })
  fireEvent.change(within(dialog).getByLabelText('Product'), { target: { value: '101' } })
  fireEvent.change(within(dialog).getByLabelText('Quantity'), { target: { value: '2.5' } })
  fireEvent.change(within(dialog).getByLabelText('Reference cost'), { target: { value: '900' } })
  fireEvent.click(within(dialog).getByRole('button', { name: 'Add product' }))
  await within(dialog).findByRole('cell', { name: 'Milk 1L' })
}

const open = async (activity: string) => {
  fireEvent.pointerDown(await screen.findByRole('button', { name: 'New activity' }), { button: 0, ctrlKey: false })
  fireEvent.click(await screen.findByRole('menuitem', { name: activity }))
  return screen.getByRole('dialog', { name: activity })
}

describe('stock incentives and samples', { timeout: 20_000 }, () => {
  it('lists the activities with their statistics and finds them by search', async () => {
    show()
    await screen.findByRole('cell', { name: 'INC-1' })
    expect(screen.getByText('Total value').parentElement?.textContent).toContain('5,700.00')
    fireEvent.change(screen.getByPlaceholderText('Search reference, store, supplier or customer, activity…'), { target: { value: 'samples' } })
    expect(screen.queryByRole('cell', { name: 'INC-1' })).toBeNull()
    expect(screen.getByRole('cell', { name: 'SMP-2' })).toBeTruthy()
  })

  it('records an incentive received, with its key', async () => {
    const data = show()
    const dialog = await open('Receive incentive')
    await fillReceipt(dialog)
    fireEvent.click(within(dialog).getByRole('button', { name: 'Complete activity' }))
    await screen.findByText('Incentive recorded.')
    expect(data.incentiveBodies).toMatchObject([{ storeId: 1, transactorId: 1, typeId: 0, sendMode: false, items: [{ productId: 101, quantity: 2.5, unitCost: 900, expiryDate: null }] }])
    expect(typeof data.incentiveBodies[0].idempotencyKey).toBe('string')
    expect(screen.getByRole('cell', { name: 'INC-3' })).toBeTruthy()
  })

  it('after a reply lost once the service recorded it, reads the list back and says it was recorded, sending nothing again', async () => {
    const data = show((fake) => { fake.dropReplies.push('POST /inventory-operations/incentives') })
    const dialog = await open('Receive incentive')
    await fillReceipt(dialog)
    fireEvent.click(within(dialog).getByRole('button', { name: 'Complete activity' }))
    await screen.findByText('No answer came back, but the service holds it. It was recorded. Incentive recorded.')
    expect(screen.getByRole('cell', { name: 'INC-3' })).toBeTruthy()
    expect(data.incentiveBodies).toHaveLength(1)
  })

  it('after a reply lost before the service, locks the form and a retry records it once', async () => {
    const data = show()
    service.use(http.post(at('/inventory-operations/incentives'), () => HttpResponse.error(), { once: true }))
    const dialog = await open('Receive incentive')
    await fillReceipt(dialog)
    fireEvent.click(within(dialog).getByRole('button', { name: 'Complete activity' }))
    await within(dialog).findByText('No answer came back, and what the service holds does not show it: it was not recorded. Retry sends exactly the same again.')
    expect(within(dialog).getByLabelText('Store')).toHaveProperty('disabled', true)
    expect(within(dialog).getByLabelText('Quantity').matches(':disabled')).toBe(true)
    expect(within(dialog).getByRole('button', { name: 'Complete activity' })).toHaveProperty('disabled', true)
    fireEvent.click(within(dialog).getByRole('button', { name: 'Retry' }))
    await screen.findByText('Incentive recorded.')
    expect(data.incentiveBodies).toHaveLength(1)
  })

  it('asks for a store, a supplier and a product before completing', async () => {
    const data = show()
    const dialog = await open('Receive product samples')
    fireEvent.click(within(dialog).getByRole('button', { name: 'Complete activity' }))
    await within(dialog).findByText('Choose a store and a supplier or customer, and add at least one product.')
    expect(data.incentiveBodies).toEqual([])
  })
})
