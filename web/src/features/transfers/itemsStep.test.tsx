import { describe, expect, it } from 'vitest'
import { configure, fireEvent, render, screen, within } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { AuthContext, type AuthContextValue } from '../../platform/auth/useAuth.ts'
import { envelope } from '../../test/fakeRoute.ts'
import { fakeRoutes, service, serveFakeService } from '../../test/service.ts'
import { ItemsStep } from './ItemsStep.tsx'

serveFakeService()
configure({ asyncUtilTimeout: 8_000 })

// 250 products: more than a list cut at 200 would show.
const rows = Array.from({ length: 250 }, (_, index) => ({
  id: index + 1,
  code: `P${String(index + 1).padStart(3, '0')}`,
  barcode: index === 249 ? '6151100020012' : '',
  description: `Product ${String(index + 1).padStart(3, '0')}`,
  cost: 100,
  price: 150,
  totalStocks: 5,
  '1': 5,
}))

function show() {
  service.use(fakeRoutes([{ method: 'GET', path: '/supplies/products', answer: () => envelope(rows) }], {}))
  render(
    <AuthContext.Provider value={{ hasRole: () => false } as unknown as AuthContextValue}>
      <QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}>
        <ItemsStep source={{ id: 1, name: 'Main Store' }} sourceOutletId={5} destinations={[{ id: 2, name: 'Front Shop' }]} lines={[]} locked={false} onLines={() => undefined} />
      </QueryClientProvider>
    </AuthContext.Provider>,
  )
}

describe("a transfer's products", { timeout: 20_000 }, () => {
  it('lists every product, not the first 200', async () => {
    show()
    const list = await screen.findByRole('list', { name: 'Products' })
    expect(await within(list).findByText('Product 250')).toBeTruthy()
    expect(within(list).getAllByRole('listitem')).toHaveLength(250)
  })

  it('finds a product by its barcode', async () => {
    show()
    const list = await screen.findByRole('list', { name: 'Products' })
    await within(list).findByText('Product 250')
    fireEvent.change(screen.getByPlaceholderText('Search products by name or code...'), { target: { value: '6151100020012' } })
    expect(within(list).getAllByRole('listitem').map((item) => item.firstChild?.firstChild?.textContent)).toEqual(['Product 250'])
  })
})
