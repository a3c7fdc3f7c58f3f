import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { fireEvent, render, screen, waitFor } from '@testing-library/react'
import { http, HttpResponse } from 'msw'
import { beforeEach, describe, expect, it, vi } from 'vitest'
import { BusinessContext } from '../../platform/api/requestIdentity.ts'
import { TransactorAccountList } from '../../shared/transactorAccounts/transactorReaders.ts'
import { at, fakeRoutes, service, serveFakeService } from '../../test/service.ts'
import { accountsData, accountsRoutes, type AccountsData } from './fakeRoutes.ts'
import { TransactorProfileDialog } from './TransactorProfileDialog.tsx'

serveFakeService()

let data: AccountsData

beforeEach(() => {
  BusinessContext.setCurrentTenant('acme')
  vi.spyOn(console, 'error').mockImplementation(() => undefined)
  data = accountsData()
  service.use(fakeRoutes(accountsRoutes, data))
})

const amaka = () => TransactorAccountList.parse(data.transactors).filter((account) => account.transactorId === 18)[0]

function open(profiles: () => Response) {
  service.use(http.get(at('/sales/price-profiles'), profiles))
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } })
  const onClose = vi.fn()
  render(
    <QueryClientProvider client={client}>
      <TransactorProfileDialog kind="customer" account={amaka()} onClose={onClose} />
    </QueryClientProvider>,
  )
  return onClose
}

describe('customer profile editor', () => {
  it('keeps Save off when the customer options cannot be loaded', async () => {
    open(() => HttpResponse.json({ title: 'Down' }, { status: 503 }))
    await screen.findByText('Unable to load customer options.')
    expect(screen.getByRole<HTMLButtonElement>('button', { name: 'Save' }).disabled).toBe(true)
  })

  it("starts from the customer's tags and sends the changed ones", async () => {
    const onClose = open(() => HttpResponse.json({ success: true, data: [{ id: 1, description: 'Wholesale' }] }))
    const segment = await screen.findByLabelText('Segment')
    await waitFor(() => { expect((segment as HTMLSelectElement).value).toBe('31') })
    fireEvent.change(segment, { target: { value: '32' } })
    fireEvent.click(screen.getByRole('button', { name: 'Save' }))
    await waitFor(() => { expect(onClose).toHaveBeenCalled() })
    expect(data.savedProfiles).toEqual([expect.objectContaining({ kind: 'customer', id: 18, tagItemIds: [32] })])
  })

  it('shows the fixed text when the save fails without a message and stays open', async () => {
    const onClose = open(() => HttpResponse.json({ success: true, data: [] }))
    service.use(http.put(at('/customers/18'), () => new HttpResponse(null, { status: 500 })))
    await screen.findByLabelText('Segment')
    fireEvent.click(screen.getByRole('button', { name: 'Save' }))
    await screen.findByText('Unable to save this transactor.')
    expect(onClose).not.toHaveBeenCalled()
  })
})
