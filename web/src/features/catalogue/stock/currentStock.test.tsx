import { describe, expect, it } from 'vitest'
import { configure, fireEvent, render, screen, waitFor, within } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { http, HttpResponse } from 'msw'
import { at, fakeRoutes, service, serveFakeService } from '../../../test/service.ts'
import { ToastList } from '../../../test/ToastList.tsx'
import { ProductDetailScreen } from '../ProductDetailScreen.tsx'
import { catalogueData, catalogueRoutes } from '../fakeRoutes.ts'
import { readAs } from '../../../test/isolation.ts'

serveFakeService()
// Whole screens over the fake service: slow on a busy machine.
configure({ asyncUtilTimeout: 8_000 })

function show(access: { cost: boolean; adjustStock: boolean } = { cost: true, adjustStock: true }) {
  const data = catalogueData()
  service.use(fakeRoutes(catalogueRoutes, data))
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } })
  render(
    <QueryClientProvider client={client}>
      <ProductDetailScreen id={101} access={{ ...access, prices: false, costChange: false }} money={(amount) => amount.toFixed(2)} onEdit={() => undefined} />
      <ToastList />
    </QueryClientProvider>,
  )
  return data
}

const storeRows = async () => {
  const table = await within(await screen.findByRole('tabpanel', { name: 'Current Stock' })).findByRole('table')
  return within(table)
    .getAllByRole('row')
    .slice(1)
    .map((row) => within(row).getAllByRole('cell').slice(0, 2).map((cell) => cell.textContent.trim()))
}

async function adjustBackStore(finalCount: string) {
  fireEvent.click(await screen.findByRole('button', { name: readAs('Adjust for this store: Back Store') }))
  const dialog = await screen.findByRole('dialog', { name: 'Adjust Stock' })
  expect(within(dialog).getByLabelText('Current Qty')).toHaveProperty('value', '10')
  await within(dialog).findByRole('option', { name: 'Damaged' })
  fireEvent.change(within(dialog).getByLabelText('Final Count'), { target: { value: finalCount } })
  fireEvent.click(within(dialog).getByRole('button', { name: 'Save Adjustment' }))
  return dialog
}

describe('current stock on the product detail', { timeout: 20_000 }, () => {
  it('lists every store by name with the product quantity in it', async () => {
    show()
    expect(await storeRows()).toEqual([
      ['Airport Kiosk', '0'],
      ['Back Store', '10'],
      ['Shop Floor', '4.5'],
    ])
  })

  it('offers no adjustment without the stock adjustment role', async () => {
    show({ cost: true, adjustStock: false })
    await storeRows()
    expect(screen.queryByRole('button', { name: 'Adjust Stock' })).toBeNull()
    expect(screen.queryByRole('button', { name: /Adjust for this store/ })).toBeNull()
  })

  it('checks the adjustment before sending it', async () => {
    const data = show()
    fireEvent.click(await screen.findByRole('button', { name: 'Adjust Stock' }))
    const dialog = await screen.findByRole('dialog', { name: 'Adjust Stock' })
    fireEvent.click(within(dialog).getByRole('button', { name: 'Save Adjustment' }))
    expect(await within(dialog).findByText('Adjust By must be a non-zero number.')).toBeTruthy()
    fireEvent.change(within(dialog).getByLabelText('Store'), { target: { value: '' } })
    fireEvent.click(within(dialog).getByRole('button', { name: 'Save Adjustment' }))
    expect(await within(dialog).findByText('Please select a store.')).toBeTruthy()
    expect(data.stock.adjustments).toEqual([])
  })

  // The service knows an adjustment by no key: after no answer the store's
  // quantity is read back before anything goes again.
  it.each([
    { cut: 'applied, then cut', text: 'No answer came back, but the service holds it. It was recorded.', retry: false },
    { cut: 'cut before the service', text: 'No answer came back, and what the service holds does not show it: it was not recorded. Retry sends exactly the same again.', retry: true },
  ])('a lost reply, $cut: read back before anything goes again, one adjustment at the service', async ({ text, retry }) => {
    const data = show()
    if (retry) service.use(http.post(at('/stocks/adjustments'), () => HttpResponse.error(), { once: true }))
    else data.stock.dropReplies.push('POST /stocks/adjustments')
    const dialog = await adjustBackStore('7.25')
    if (retry) {
      await within(dialog).findByText(text)
      expect(dialog.textContent).not.toContain('will not record it twice')
      expect(within(dialog).getByLabelText('Final Count')).toHaveProperty('disabled', true)
      // Pressing the form's button again goes through the read back too.
      fireEvent.click(within(dialog).getByRole('button', { name: 'Save Adjustment' }))
    }
    const adjusted = 'Stock of "Milk 1L" adjusted by -2.75.'
    expect(await screen.findByText(retry ? adjusted : `${text} ${adjusted}`)).toBeTruthy()
    expect(dialog.isConnected).toBe(false)
    expect(data.stock.adjustments).toHaveLength(1)
    expect(data.stock.adjustments[0]).toMatchObject({ productId: 101, storeId: 1, adjustBy: -2.75, adjustmentTypeId: 1, cost: 900, remarks: null })
    await waitFor(async () => {
      expect((await storeRows())[1]).toEqual(['Back Store', '7.25'])
    })
  })

  it('sends the opened cost when the user may not see costs', async () => {
    const data = show({ cost: false, adjustStock: true })
    const dialog = await adjustBackStore('11')
    expect(within(dialog).queryByLabelText('Unit Cost')).toBeNull()
    await screen.findByText('Stock of "Milk 1L" adjusted by 1.')
    expect(data.stock.adjustments[0]).toMatchObject({ adjustBy: 1, cost: 900 })
  })

  it('reports an adjustment whose stock reload fails as done, with the refresh warning', async () => {
    const data = show()
    await storeRows()
    data.stock.stocksFailure = 503
    await adjustBackStore('12')
    expect(await screen.findByText('Stock of "Milk 1L" adjusted by 2. The list could not be refreshed; reload the page to see the change.')).toBeTruthy()
    expect(data.stock.adjustments).toHaveLength(1)
  })

  it('asks for an adjustment type when the service offers none and keeps what was typed', async () => {
    const data = show()
    data.stock.adjustmentTypes = []
    fireEvent.click(await screen.findByRole('button', { name: readAs('Adjust for this store: Shop Floor') }))
    const dialog = await screen.findByRole('dialog', { name: 'Adjust Stock' })
    fireEvent.change(within(dialog).getByLabelText('Adjust By'), { target: { value: '-1' } })
    expect(within(dialog).getByText('Adjust Out (−)')).toBeTruthy()
    expect(within(dialog).getByLabelText('Final Count')).toHaveProperty('value', '3.5')
    fireEvent.click(within(dialog).getByRole('button', { name: 'Save Adjustment' }))
    expect(await within(dialog).findByText('Please select an adjustment type.')).toBeTruthy()
    expect(within(dialog).getByLabelText('Adjust By')).toHaveProperty('value', '-1')
  })
})
