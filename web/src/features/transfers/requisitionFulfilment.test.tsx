import { beforeEach, describe, expect, it } from 'vitest'
import { configure, fireEvent, render, screen, waitFor } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { http, HttpResponse } from 'msw'
import { MemoryRouter } from 'react-router-dom'
import { at, fakeRoutes, service, serveFakeService } from '../../test/service.ts'
import { transferData, transferRoutes, type TransferData } from './fakeRoutes.ts'
import { RequisitionsScreen } from './RequisitionsScreen.tsx'
import { readAs } from '../../test/isolation.ts'

serveFakeService()
configure({ asyncUtilTimeout: 8_000 })

// Fulfilling sends the bare list of requisition ids, which the service knows
// by no key: after no answer the page reads the pending requisitions back
// before anything goes again.
const Route = '/inventory-operations/transfer-requisitions/fulfil'
const Recorded = 'No answer came back, but the service holds it. It was recorded.'
const NotRecorded = 'No answer came back, and what the service holds does not show it: it was not recorded. Retry sends exactly the same again.'

type Cut = 'applied, then cut' | 'cut before the service'

function show(cut: Cut): TransferData {
  const data = transferData()
  service.use(fakeRoutes(transferRoutes, data))
  if (cut === 'applied, then cut') data.dropReplies.push(`POST ${Route}`)
  else service.use(http.post(at(Route), () => HttpResponse.error(), { once: true }))
  render(
    <QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}>
      <MemoryRouter>
        <RequisitionsScreen canMove newPath="/new" backTo="/" />
      </MemoryRouter>
    </QueryClientProvider>,
  )
  return data
}

const milkMovements = (data: TransferData) => data.movements.filter((movement) => movement.fromStoreId === 3 && movement.toStoreId === 2)

beforeEach(() => {
  sessionStorage.clear()
})

describe('a requisition fulfilled without an answer', { timeout: 20_000 }, () => {
  it('applied, then cut: read back as recorded, and the next fulfilment sends only its own', async () => {
    const data = show('applied, then cut')
    fireEvent.click(await screen.findByRole('checkbox', { name: readAs('Select Milk 1L') }))
    fireEvent.click(screen.getByRole('button', { name: 'Fulfil selected' }))

    await screen.findByText(Recorded)
    await screen.findByText('Selected requisitions fulfilled.')
    await waitFor(() => {
      expect(screen.queryByRole('checkbox', { name: readAs('Select Milk 1L') })).toBeNull()
    })
    expect(document.body.textContent).not.toContain('will not record it twice')

    // The user's next step: the other requisition from its menu.
    fireEvent.keyDown(screen.getByRole('button', { name: readAs('Options for Bath soap') }), { key: 'Enter' })
    fireEvent.click(await screen.findByRole('menuitem', { name: 'Fulfil as transfer' }))
    await screen.findByText('Requisition fulfilled as a stock transfer.')

    expect(data.fulfilments).toEqual([
      { ids: [71], query: '' },
      { ids: [72], query: '' },
    ])
    expect(milkMovements(data)).toHaveLength(1)
  })

  it('cut before the service: read back as not recorded, and Retry fulfils it once', async () => {
    const data = show('cut before the service')
    fireEvent.click(await screen.findByRole('checkbox', { name: readAs('Select Milk 1L') }))
    fireEvent.click(screen.getByRole('button', { name: 'Fulfil selected' }))

    await screen.findByText(NotRecorded)
    expect(screen.getByRole<HTMLButtonElement>('button', { name: 'Fulfil selected' }).disabled).toBe(true)
    fireEvent.click(screen.getByRole('button', { name: 'Retry' }))
    await screen.findByText('Selected requisitions fulfilled.')

    expect(data.fulfilments).toEqual([{ ids: [71], query: '' }])
    expect(milkMovements(data)).toHaveLength(1)
  })
})
