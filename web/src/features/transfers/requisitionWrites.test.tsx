import { beforeEach, describe, expect, it } from 'vitest'
import { configure, fireEvent, render, screen, waitFor, within } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { http, HttpResponse } from 'msw'
import { Link, MemoryRouter, Route, Routes } from 'react-router-dom'
import { envelope } from '../../test/fakeRoute.ts'
import { at, fakeRoutes, service, serveFakeService } from '../../test/service.ts'
import { ToastList } from '../../test/ToastList.tsx'
import { readAs } from '../../test/isolation.ts'
import { transferData, transferRoutes, type TransferData } from './fakeRoutes.ts'
import { NewRequisitionScreen } from './NewRequisitionScreen.tsx'
import { RequisitionsScreen } from './RequisitionsScreen.tsx'

serveFakeService()
configure({ asyncUtilTimeout: 8_000 })

// A requisition and a rejection carry no key the service knows: after no
// answer the page reads the pending requisitions back before anything goes again.
const Recorded = 'No answer came back, but the service holds it. It was recorded.'
const NotRecorded = 'No answer came back, and what the service holds does not show it: it was not recorded. Retry sends exactly the same again.'

type Cut = 'applied, then cut' | 'cut before the service'

function serve(route: string, cut: Cut): TransferData {
  const data = transferData()
  service.use(fakeRoutes(transferRoutes, data), fakeRoutes([{ method: 'GET', path: '/stores', answer: () => envelope(data.stores.map((store) => ({ id: store.id, description: store.name }))) }], null))
  if (cut === 'applied, then cut') data.dropReplies.push(`POST ${route}`)
  else service.use(http.post(at(route), () => HttpResponse.error(), { once: true }))
  return data
}

beforeEach(() => {
  sessionStorage.clear()
})

const client = () => new QueryClient({ defaultOptions: { queries: { retry: false } } })
const created = (data: TransferData) => data.requisitions.filter((entry) => entry.id > 72)

// A new requisition from Warehouse for Front Shop, at its items.
async function openItems() {
  render(
    <QueryClientProvider client={client()}>
      <ToastList />
      <MemoryRouter initialEntries={['/new']}>
        <Routes>
          <Route path="/new" element={<NewRequisitionScreen backTo="/" />} />
          <Route path="/" element={<Link to="/new">Make requisition</Link>} />
        </Routes>
      </MemoryRouter>
    </QueryClientProvider>,
  )
  await screen.findAllByRole('option', { name: 'Warehouse' })
  fireEvent.change(screen.getByLabelText('Supplying store'), { target: { value: '3' } })
  fireEvent.change(screen.getByLabelText('Requesting store'), { target: { value: '2' } })
  fireEvent.click(screen.getByRole('button', { name: 'Continue' }))
  await screen.findByLabelText(readAs('Requested quantity of Milk 1L'))
}

describe('a requisition submitted without an answer', { timeout: 30_000 }, () => {
  const Route_ = '/inventory-operations/transfer-requisitions'

  async function submit() {
    await openItems()
    fireEvent.change(await screen.findByLabelText(readAs('Requested quantity of Milk 1L')), { target: { value: '4' } })
    fireEvent.click(screen.getByRole('button', { name: 'Submit requisition' }))
  }

  it('applied, then cut: read back as recorded, submitted once', async () => {
    const data = serve(Route_, 'applied, then cut')
    await submit()
    expect(await within(screen.getByRole('list', { name: 'toasts' })).findByText(`${Recorded} Stock requisition submitted.`)).toBeTruthy()
    await screen.findByRole('link', { name: 'Make requisition' })
    expect(created(data)).toMatchObject([{ productId: 101, fromStoreId: 3, toStoreId: 2, quantity: 4 }])
  })

  it.each([
    ['Retry', async () => { fireEvent.click(await screen.findByRole('button', { name: 'Retry' })) }],
    ['Submit pressed again', async () => { fireEvent.click(await screen.findByRole('button', { name: 'Submit requisition' })) }],
    [
      'the page left and opened again',
      async () => {
        fireEvent.click(screen.getByRole('button', { name: 'Cancel' }))
        fireEvent.click(await screen.findByRole('link', { name: 'Make requisition' }))
        expect((await screen.findByLabelText<HTMLInputElement>(readAs('Requested quantity of Milk 1L'))).value).toBe('4')
        // Opened again, the page reads it back before anything is pressed.
        await screen.findByText(NotRecorded)
        fireEvent.click(screen.getByRole('button', { name: 'Retry' }))
      },
    ],
  ])('cut before the service: read back as not recorded, then %s submits it once', async (_step, next) => {
    const data = serve(Route_, 'cut before the service')
    await submit()
    await screen.findByText(NotRecorded)
    await next()
    // Toasts of the tests before stay in the page's store: the last one is this test's.
    expect((await within(screen.getByRole('list', { name: 'toasts' })).findAllByText('Stock requisition submitted.')).length).toBeGreaterThan(0)
    expect(created(data)).toMatchObject([{ productId: 101, fromStoreId: 3, toStoreId: 2, quantity: 4 }])
  })
})

describe('suggestions asked for without an answer', { timeout: 30_000 }, () => {
  it('go plain: the page says to check, and asking again fills them in', async () => {
    serve('/inventory-operations/generate', 'applied, then cut')
    await openItems()
    fireEvent.click(screen.getByRole('button', { name: 'Generate' }))
    await screen.findByText('The service did not answer. The current state is shown; check it before trying again.')
    fireEvent.click(screen.getByRole('button', { name: 'Generate' }))
    await waitFor(() => { expect(screen.getByLabelText<HTMLInputElement>(readAs('Requested quantity of Bath soap')).value).toBe('12') })
    expect(screen.queryByText(/did not answer/)).toBeNull()
  })
})

describe('a requisition rejected without an answer', { timeout: 30_000 }, () => {
  const Route_ = '/inventory-operations/transfer-requisitions/reject'

  async function reject() {
    render(
      <QueryClientProvider client={client()}>
        <MemoryRouter>
          <RequisitionsScreen canMove newPath="/new" backTo="/" />
        </MemoryRouter>
      </QueryClientProvider>,
    )
    fireEvent.click(await screen.findByRole('checkbox', { name: readAs('Select Milk 1L') }))
    fireEvent.click(screen.getByRole('button', { name: 'Reject selected' }))
  }

  it.each<[Cut, () => Promise<void>]>([
    ['applied, then cut', async () => { await screen.findByText(Recorded) }],
    [
      'cut before the service',
      async () => {
        await screen.findByText(NotRecorded)
        fireEvent.click(screen.getByRole('button', { name: 'Retry' }))
      },
    ],
  ])('%s: rejected once, and said so', async (cut, next) => {
    const data = serve(Route_, cut)
    await reject()
    await next()
    await screen.findByText('Selected requisitions rejected.')
    expect(screen.queryByRole('checkbox', { name: readAs('Select Milk 1L') })).toBeNull()
    expect(data.rejections).toEqual([[71]])
    expect(data.requisitions.filter((entry) => entry.status === 'rejected').map((entry) => entry.id)).toEqual([71])
  })
})
