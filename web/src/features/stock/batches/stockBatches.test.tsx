import { http, HttpResponse } from 'msw'
import { describe, expect, it } from 'vitest'
import { configure, fireEvent, render, screen, waitFor, within } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { at, fakeRoutes, service, serveFakeService } from '../../../test/service.ts'
import { inventoryOperationsData, inventoryOperationsRoutes } from '../../../shared/inventoryOperations/fakeRoutes.ts'
import { StockBatchesScreen } from './StockBatchesScreen.tsx'

serveFakeService()
configure({ asyncUtilTimeout: 8_000 })

const CamelProducts = { data: [{ productId: 101, code: 'MLK1', description: 'Milk 1L' }, { productId: 102, code: 'BRD', description: 'Bread loaf' }] }

function show({ canSeeCosts = true, products = CamelProducts }: { canSeeCosts?: boolean; products?: unknown } = {}) {
  const data = inventoryOperationsData()
  const asked: string[] = []
  service.events.on('request:start', ({ request }) => asked.push(new URL(request.url).pathname))
  service.use(
    http.get(at('/products'), () => HttpResponse.json(products as Record<string, unknown>)),
    http.get(at('/stores'), () => HttpResponse.json({ success: true, data: [{ id: 2, description: 'Shop Floor' }] })),
    fakeRoutes(inventoryOperationsRoutes, data),
  )
  render(
    <QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}>
      <StockBatchesScreen canSeeCosts={canSeeCosts} />
    </QueryClientProvider>,
  )
  return { data, asked }
}

const rowOf = (name: string) => screen.getByRole('cell', { name }).closest('tr') as HTMLElement

describe('stock batches', { timeout: 20_000 }, () => {
  it('loads no batches until a product is chosen, then lists them with the actions each allows', async () => {
    const { asked } = show()
    await screen.findByText('Select a product')
    await screen.findByRole('option', { name: /Milk 1L/ })
    expect(asked.some((path) => path.endsWith('/batches'))).toBe(false)
    fireEvent.click(screen.getByRole('option', { name: /Milk 1L/ }))
    await screen.findByRole('cell', { name: 'Back Store' })
    // A used-up batch offers only its cost; a cost tied to a purchase journal is corrected there.
    expect(within(rowOf('Back Store')).queryByRole('button', { name: 'Update expiry' })).toBeNull()
    expect(within(rowOf('Back Store')).getByRole('button', { name: 'Update cost' })).toHaveProperty('disabled', false)
    const journal = within(rowOf('Shop Floor')).getByRole('button', { name: 'Update cost' })
    expect(journal).toHaveProperty('disabled', true)
    expect(journal.getAttribute('title')).toBe('Correct this cost from the purchase transaction')
  })

  it("reads the catalogue's own product list: a compressed set of PascalCase columns", async () => {
    show({ products: { success: true, data: { fields: ['ProductId', 'Code', 'Description', 'Price'], data: [[101, 'MLK1', 'Milk 1L', 900], [102, 'BRD', 'Bread loaf', 700]] } } })
    fireEvent.click(await screen.findByRole('option', { name: /Milk 1L/ }))
    expect(screen.getByRole('option', { name: /Bread loaf/ })).toBeTruthy()
    expect(screen.queryByRole('option', { name: /^#/ })).toBeNull()
    expect(await screen.findByRole('heading', { name: 'Milk 1L' })).toBeTruthy()
    await screen.findByRole('cell', { name: 'Shop Floor' })
  })

  it.each([
    { name: 'a user who may see costs (role 187 or 250)', canSeeCosts: true, costs: 1, updates: 2 },
    { name: 'a user who may not', canSeeCosts: false, costs: 0, updates: 0 },
  ])('$name: the unit cost column and "Update cost"', async ({ canSeeCosts, costs, updates }) => {
    show({ canSeeCosts })
    fireEvent.click(await screen.findByRole('option', { name: /Milk 1L/ }))
    await screen.findByRole('cell', { name: 'Shop Floor' })
    expect(screen.queryAllByRole('columnheader', { name: 'Unit cost' })).toHaveLength(costs)
    expect(screen.queryAllByRole('button', { name: 'Update cost' })).toHaveLength(updates)
  })

  it('sends an expiry correction with the batch cost it holds and reloads', async () => {
    const { data } = show()
    fireEvent.click(await screen.findByRole('option', { name: /Milk 1L/ }))
    await screen.findByRole('cell', { name: 'Shop Floor' })
    fireEvent.click(within(rowOf('Shop Floor')).getByRole('button', { name: 'Update expiry' }))
    const dialog = await screen.findByRole('dialog', { name: 'Update expiry' })
    fireEvent.change(within(dialog).getByLabelText('Expiry date'), { target: { value: '2027-02-01' } })
    fireEvent.click(within(dialog).getByRole('button', { name: 'Save' }))
    expect(await within(dialog).findByText('Enter a reason.')).toBeTruthy()
    fireEvent.change(within(dialog).getByLabelText('Reason'), { target: { value: 'Label misprinted' } })
    fireEvent.click(within(dialog).getByRole('button', { name: 'Save' }))
    await screen.findByText('Batch correction saved.')
    expect(data.corrections).toEqual([{ stockId: 501, unitCost: 900, expiryDate: '2027-02-01', batchNo: 'B-17', reason: 'Label misprinted' }])
    await waitFor(() => { expect(screen.queryByRole('dialog')).toBeNull() })
  })

  // A correction changes what a batch is worth and the service knows it by no
  // key: after no answer the batch history is read back before anything goes again.
  const Recorded = 'No answer came back, but the service holds it. It was recorded. Batch correction saved.'
  const NotRecorded = 'No answer came back, and what the service holds does not show it: it was not recorded. Retry sends exactly the same again.'

  async function correctCost() {
    fireEvent.click(await screen.findByRole('option', { name: /Milk 1L/ }))
    await screen.findByRole('cell', { name: 'Back Store' })
    fireEvent.click(within(rowOf('Back Store')).getByRole('button', { name: 'Update cost' }))
    const dialog = await screen.findByRole('dialog', { name: 'Update cost' })
    fireEvent.change(within(dialog).getByLabelText('Unit cost'), { target: { value: '870' } })
    fireEvent.change(within(dialog).getByLabelText('Reason'), { target: { value: 'Invoice corrected' } })
    fireEvent.click(within(dialog).getByRole('button', { name: 'Save' }))
    return dialog
  }
  const Corrected = { stockId: 500, unitCost: 870, expiryDate: null, batchNo: null, reason: 'Invoice corrected' }

  it('applied, then cut: read back as recorded, and saved once', async () => {
    const { data } = show()
    data.dropReplies.push('PUT /inventory-operations/batches')
    await correctCost()
    await screen.findByText(Recorded)
    await waitFor(() => { expect(screen.queryByRole('dialog')).toBeNull() })
    expect(data.corrections).toEqual([Corrected])
  })

  it.each([
    ['Retry', async () => { fireEvent.click(await screen.findByRole('button', { name: 'Retry' })) }],
    ['Save pressed again', async (dialog: HTMLElement) => { fireEvent.click(await within(dialog).findByRole('button', { name: 'Save' })) }],
    [
      'the dialog closed and opened again',
      async (dialog: HTMLElement) => {
        fireEvent.click(within(dialog).getByRole('button', { name: 'Cancel' }))
        fireEvent.click(within(rowOf('Back Store')).getByRole('button', { name: 'Update cost' }))
        const again = await screen.findByRole('dialog', { name: 'Update cost' })
        expect(within(again).getByLabelText<HTMLInputElement>('Unit cost').value).toBe('870')
        fireEvent.click(within(again).getByRole('button', { name: 'Save' }))
      },
    ],
  ])('cut before the service: read back as not recorded, then %s saves it once', async (_step, next) => {
    const { data } = show()
    service.use(http.put(at('/inventory-operations/batches/500'), () => HttpResponse.error(), { once: true }))
    const dialog = await correctCost()
    await screen.findByText(NotRecorded)
    await next(dialog)
    await screen.findByText('Batch correction saved.')
    expect(data.corrections).toEqual([Corrected])
  })
})
