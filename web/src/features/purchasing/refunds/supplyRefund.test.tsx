import { describe, expect, it } from 'vitest'
import { configure, fireEvent, render, screen, within } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { MemoryRouter } from 'react-router-dom'
import { asRead, Override, unisolatedTexts } from '../../../test/isolation.ts'
import { fakeRoutes, service, serveFakeService } from '../../../test/service.ts'
import { purchasingData, purchasingRoutes, type PurchasingData } from '../fakeRoutes.ts'
import { SupplyRefundScreen } from './SupplyRefundScreen.tsx'

serveFakeService()
configure({ asyncUtilTimeout: 8_000 })

function show(change: (data: PurchasingData) => void = () => undefined) {
  const data = purchasingData()
  change(data)
  service.use(fakeRoutes(purchasingRoutes, data))
  render(
    <QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}>
      <MemoryRouter>
        <SupplyRefundScreen showCost backTo="/operations/stocks/posting" />
      </MemoryRouter>
    </QueryClientProvider>,
  )
  return data
}

const lines = () => within(screen.getByRole('table', { name: 'Refund lines' }))

describe('the supply refund', { timeout: 20_000 }, () => {
  it("keeps only an invoice's products and stores, and Refund All proposes no more than it bought", async () => {
    show()
    await screen.findByRole('option', { name: /PU-0071/ })
    fireEvent.change(screen.getByLabelText('Purchase invoice'), { target: { value: '71' } })
    const stock = within(await screen.findByRole('table', { name: 'Refundable stock' }))
    expect(stock.getAllByRole('row').slice(1).map((row) => row.textContent)).toEqual([expect.stringContaining('Milk 1LMLK1Main Store10106'), expect.stringContaining('Bread loafBRDFront Shop7.57.52')])
    fireEvent.click(screen.getByRole('button', { name: 'Refund All' }))
    fireEvent.change(screen.getByLabelText('Reason'), { target: { value: 'Other' } })
    fireEvent.click(within(screen.getByRole('dialog', { name: 'Refund All' })).getByRole('button', { name: 'Refund All' }))
    await screen.findByText('Explain the reason when Other is selected.')
    fireEvent.change(screen.getByLabelText('Remarks'), { target: { value: 'Recall' } })
    fireEvent.click(within(screen.getByRole('dialog', { name: 'Refund All' })).getByRole('button', { name: 'Refund All' }))
    await screen.findByText('Other: Recall — This reason applies to all items in this refund.')
    expect(lines().getAllByRole('textbox').map((input) => [asRead(input.getAttribute('aria-label')), (input as HTMLInputElement).value])).toEqual([
      ['Return quantity of Milk 1L at Main Store', '6'],
      ['Return quantity of Bread loaf at Front Shop', '2'],
    ])
    expect(screen.getByText('Estimated value: 6,200.00')).toBeTruthy()
  })

  it('offers an invoice with a right-to-left override in its supplier name, that name alone isolated', async () => {
    const hostile = `${Override}Bayo Stores`
    show((data) => { data.supplies = data.supplies.map((supply) => ({ ...supply, Transactor: hostile })) })
    const option = await screen.findByRole('option', { name: /PU-0071/ })
    expect(option.textContent).toMatch(new RegExp(`^\u2068PU-0071\u2069 · \u2068${hostile}\u2069 · [^\u2068\u2069${Override}]+$`))
    expect(unisolatedTexts(document.body)).toEqual([])
  })

  it('says when the chosen source has nothing to return', async () => {
    show((data) => { data.returnStock = data.returnStock.filter((row) => row.supplierId !== 2) })
    await screen.findByText('Find a purchase to refund')
    await screen.findByRole('option', { name: 'Bisi Foods' })
    fireEvent.change(screen.getByLabelText('Supplier'), { target: { value: '2' } })
    await screen.findByText('No refundable stock found')
    expect(screen.getByText('The selected purchase source has no stock currently available to return.')).toBeTruthy()
  })

  it('lists the returns awaiting dispatch, or says there are none', async () => {
    show()
    fireEvent.mouseDown(screen.getByRole('tab', { name: /Pending dispatch/ }))
    await screen.findByText('No refunds are awaiting dispatch.')
  })
})
