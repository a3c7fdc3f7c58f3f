import { http, HttpResponse } from 'msw'
import { describe, expect, it } from 'vitest'
import { configure, fireEvent, render, screen, within } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { MemoryRouter } from 'react-router-dom'
import { at, fakeRoutes, service, serveFakeService } from '../../test/service.ts'
import { ToastList } from '../../test/ToastList.tsx'
import { catalogueData, catalogueRoutes } from './fakeRoutes.ts'
import { ProductsScreen } from './ProductsScreen.tsx'
import { readAs } from '../../test/isolation.ts'

serveFakeService()
// Whole screens over the fake service: slow on a busy machine.
configure({ asyncUtilTimeout: 8_000 })

function show() {
  const data = catalogueData()
  service.use(fakeRoutes(catalogueRoutes, data))
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } })
  render(
    <MemoryRouter initialEntries={['/?tab=all']}>
      <QueryClientProvider client={client}>
        <ProductsScreen access={{ inactive: true, cost: true, adjustStock: false, prices: false, costChange: false }} money={(amount) => amount.toFixed(2)} onOpen={() => undefined} />
        <ToastList />
      </QueryClientProvider>
    </MemoryRouter>,
  )
  return data
}

describe('the products page', { timeout: 20_000 }, () => {
  it('reports a bulk setting whose list reload fails as done, with the refresh warning, and keeps the rows', async () => {
    const data = show()
    fireEvent.click(await screen.findByLabelText(readAs('Select Bread loaf')))
    fireEvent.click(screen.getByLabelText(readAs('Select Sugar 1kg')))
    fireEvent.click(within(screen.getByRole('toolbar', { name: 'Selected products' })).getByRole('button', { name: 'Settings' }))
    const dialog = await screen.findByRole('dialog')
    fireEvent.click(within(within(dialog).getByRole('group', { name: 'Online' })).getByLabelText('Apply ON'))
    service.use(http.get(at('/products'), () => HttpResponse.json({ status: 503, title: 'Service unavailable' }, { status: 503 })))
    fireEvent.click(within(dialog).getByRole('button', { name: 'Apply' }))
    expect(await screen.findByText('Settings updated on 2 products (online ON). The list could not be refreshed; reload the page to see the change.')).toBeTruthy()
    expect(dialog.isConnected).toBe(false)
    expect(data.writes.filter((write) => write.path === '/products/bulk/settings')).toHaveLength(1)
    expect(screen.getByText('Bread loaf')).toBeTruthy()
    expect(screen.queryByRole('toolbar', { name: 'Selected products' })).toBeNull()
  })
})
