import { describe, expect, it } from 'vitest'
import { render, screen } from '@testing-library/react'
import { MemoryRouter } from 'react-router-dom'
import { serverQueueData, serverQueueRoutes } from '../../shared/offlineSales/fakeRoutes.ts'
import { fakeRoutes, service, serveFakeService } from '../../test/service.ts'
import { PendingSalesPanel } from './PendingSalesPanel.tsx'

serveFakeService()

describe('the server-held sales beside the cash totals', () => {
  it("counts today's sale for its cashier, every held sale in all, and warns of those that cannot be assigned", async () => {
    service.use(fakeRoutes(serverQueueRoutes, serverQueueData()))
    const date = new Date().toISOString().slice(0, 10)
    render(
      <MemoryRouter>
        <PendingSalesPanel filters={{ date, staffId: 31, outletId: 1 }} money={(amount) => `₦${amount.toFixed(2)}`} />
      </MemoryRouter>,
    )
    expect(await screen.findByText('2 server-held sales have missing cashier, capture-date or outlet details', { exact: false })).toBeTruthy()
    expect(screen.getByText('4 transactions')).toBeTruthy()
    expect(screen.getByText('Ngozi Ade · Outlet 1: 1 pending sale (₦1500.00, known amounts only).', { exact: false })).toBeTruthy()
  })

  it('opens the server tab of the pending-sales screen with the filters it reads', async () => {
    service.use(fakeRoutes(serverQueueRoutes, serverQueueData()))
    const date = new Date().toISOString().slice(0, 10)
    render(
      <MemoryRouter>
        <PendingSalesPanel filters={{ date, staffId: 31, outletId: 1 }} money={(amount) => `₦${amount.toFixed(2)}`} />
      </MemoryRouter>,
    )
    await screen.findByText('Review unassigned sales')
    const hrefs = {
      'Review all pending sales': '/sales/sales/pending?tab=server',
      'Review these sales': `/sales/sales/pending?tab=server&date=${date}&staffId=31&outletId=1`,
      'Review cashier’s sales': `/sales/sales/pending?tab=server&date=${date}&staffId=31&outletId=1`,
      'Review unassigned sales': '/sales/sales/pending?tab=server&unmatched=1',
    }
    for (const [name, href] of Object.entries(hrefs)) expect(screen.getByRole('link', { name }).getAttribute('href')).toBe(href)
  })
})
