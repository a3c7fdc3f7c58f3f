import { describe, expect, it } from 'vitest'
import { fireEvent, render, screen, within } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { cutOnce } from '../../test/fakeRoute.ts'
import { fakeRoutes, service, serveFakeService } from '../../test/service.ts'
import { DeliveryOrdersTab } from './DeliveryOrdersTab.tsx'
import { storefrontData, storefrontRoutes } from './fakeRoutes.ts'

serveFakeService()

function show(many = 0, routes = storefrontRoutes, data = storefrontData()) {
  const [first] = data.storefront.deliveryOrders
  for (let index = 0; index < many; index += 1) data.storefront.deliveryOrders.push({ ...first, docRef: `DO-X${String(index)}`, receiptNo: `RX-${String(index)}` })
  service.use(fakeRoutes(routes, data))
  render(
    <QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}>
      <DeliveryOrdersTab company="Acme Foods" />
    </QueryClientProvider>,
  )
  return data
}

describe('the delivery orders tab', () => {
  it('returns to page 1 when the rows per page change on page 3', async () => {
    show(22)
    await screen.findByText('1–10 of 25')
    fireEvent.click(screen.getByRole('button', { name: 'Next page' }))
    fireEvent.click(screen.getByRole('button', { name: 'Next page' }))
    expect(screen.getByText('Page 3 of 3')).toBeTruthy()
    expect(screen.getByText('21–25 of 25')).toBeTruthy()
    fireEvent.change(screen.getByRole('combobox', { name: 'Rows per page' }), { target: { value: '20' } })
    expect(screen.getByText('Page 1 of 2')).toBeTruthy()
    expect(screen.getByText('1–20 of 25')).toBeTruthy()
  })

  it('puts a changed status into the list without reading the list again, and shows a refused change in the details', async () => {
    const listReads: string[] = []
    service.events.on('request:start', ({ request }) => {
      const url = new URL(request.url)
      if (request.method === 'GET' && url.pathname.endsWith('/delivery-orders') && url.searchParams.get('from') !== url.searchParams.get('to')) listReads.push(url.search)
    })
    const data = show()
    fireEvent.click(await screen.findByText('RC-9102'))
    const statuses = screen.getByRole('group', { name: 'Delivery status' })
    fireEvent.click(within(statuses).getByRole('button', { name: 'Dispatched' }))
    expect(await within(screen.getByText('RC-9102').closest('tr') as HTMLElement).findByText('Dispatched')).toBeTruthy()
    expect(data.storefront.statusChanges).toEqual([{ docRef: 'DO-2', status: 3 }])
    expect(listReads).toHaveLength(1)
    service.events.removeAllListeners()
    data.storefront.deliveryOrders.splice(1, 1)
    fireEvent.click(within(statuses).getByRole('button', { name: 'Completed' }))
    // The service's own words come first; the screen's text only where it says nothing.
    expect(await screen.findByText('Delivery order not found.')).toBeTruthy()
  })

  // Known to the service by no key, a status change is read back from the order
  // after no answer: holding the asked status, it landed; else Retry sends it.
  it.each(['applied, then cut', 'cut before the service'] as const)('a status change %s ends with one change, and says so', async (cut) => {
    const data = storefrontData()
    const routes = cutOnce(storefrontRoutes, 'PATCH /settings/brisklane/delivery-orders/:docRef/status', cut)
    show(0, routes, data)
    fireEvent.click(await screen.findByText('RC-9102'))
    const statuses = screen.getByRole('group', { name: 'Delivery status' })
    fireEvent.click(within(statuses).getByRole('button', { name: 'Dispatched' }))
    if (cut === 'applied, then cut') await screen.findByText('No answer came back, but the service holds it. It was recorded.')
    else {
      await screen.findByText('No answer came back, and what the service holds does not show it: it was not recorded. Retry sends exactly the same again.')
      fireEvent.click(screen.getByRole('button', { name: 'Retry' }))
    }
    expect(await within(screen.getByText('RC-9102').closest('tr') as HTMLElement).findByText('Dispatched')).toBeTruthy()
    expect(data.storefront.statusChanges).toEqual([{ docRef: 'DO-2', status: 3 }])
  })
})
