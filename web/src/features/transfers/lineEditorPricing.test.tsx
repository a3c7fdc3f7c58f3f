import { describe, expect, it, vi } from 'vitest'
import { configure, fireEvent, render, screen, within } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { fakeRoutes, service, serveFakeService } from '../../test/service.ts'
import { LineEditor } from './LineEditor.tsx'
import type { TransferProduct } from './transferProducts.ts'
import { readAs } from '../../test/isolation.ts'

serveFakeService()
configure({ asyncUtilTimeout: 8_000 })

const milk: TransferProduct = { id: 101, code: 'MLK1', barcode: '', description: 'Milk 1L', unit: 'pc', allowFractions: false, costPrice: 900, price: 1200, totalStock: 12, stockQuantities: [{ storeId: 1, quantity: 5 }] }

function show(priceAccess: { seeCost: boolean; cost: boolean; prices: boolean } | null) {
  const saves: unknown[] = []
  service.use(
    fakeRoutes<unknown[]>(
      [
        { method: 'GET', path: '/products/:id/all-prices', answer: () => ({ status: 200, body: { data: { productId: 101, costPrice: 900, markup: 33.33, price: 1200 } } }) },
        {
          method: 'PATCH',
          path: '/products/:id/prices',
          answer: (recorded, { body }) => {
            recorded.push(body)
            return { status: 200, body: { success: true } }
          },
        },
      ],
      saves,
    ),
  )
  const onSave = vi.fn()
  render(
    <QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}>
      <LineEditor product={milk} existing={null} source={{ id: 1, name: 'Main Store' }} destinations={[{ id: 2, name: 'Front Shop' }]} priceAccess={priceAccess} outletId={5} onSave={onSave} onClose={() => undefined} />
    </QueryClientProvider>,
  )
  return { saves, onSave }
}

describe('advanced pricing from a transfer line', { timeout: 20_000 }, () => {
  it('is not offered without the price role', () => {
    show(null)
    expect(screen.queryByRole('button', { name: 'Advanced pricing' })).toBeNull()
  })

  it("saves for the source store's outlet and the line keeps the saved price", async () => {
    const { saves, onSave } = show({ seeCost: true, cost: false, prices: true })
    fireEvent.click(screen.getByRole('button', { name: 'Advanced pricing' }))
    fireEvent.change(await screen.findByLabelText('Markup'), { target: { value: '50' } })
    const editor = screen.getByRole('dialog', { name: 'Prices — Milk 1L' })
    expect(within(editor).getByLabelText('Selling Price')).toHaveProperty('value', '1350.00')
    fireEvent.click(within(editor).getByRole('button', { name: 'Save Prices' }))
    await screen.findByText(/1,350\.00/)
    expect(saves).toEqual([{ outletId: 5, prices: [{ type: 1, priceId: 101, label: 'Selling Price', oldPrice: 1200, newPrice: 1350, markup: 50 }] }])

    fireEvent.change(screen.getByLabelText(readAs('Quantity to Front Shop')), { target: { value: '2' } })
    fireEvent.click(screen.getByRole('button', { name: 'Add Item' }))
    expect(onSave).toHaveBeenCalledWith(expect.objectContaining({ productId: 101, product: { ...milk, price: 1350 } }))
  })
})
