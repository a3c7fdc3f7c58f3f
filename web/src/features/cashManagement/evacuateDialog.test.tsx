import { describe, expect, it } from 'vitest'
import { fireEvent, render, screen, waitFor, within } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { http, HttpResponse } from 'msw'
import { MemoryRouter } from 'react-router-dom'
import type { ReactNode } from 'react'
import { serverQueueData, serverQueueRoutes } from '../../shared/offlineSales/fakeRoutes.ts'
import { at, fakeRoutes, service, serveFakeService } from '../../test/service.ts'
import { CashToBankDialog } from './CashToBankDialog.tsx'
import { EvacuateDialog } from './EvacuateDialog.tsx'
import { cashData, cashRoutes, type CashData } from './fakeRoutes.ts'

serveFakeService()

const money = (amount: number) => `₦${amount.toFixed(2)}`
const today = new Date().toISOString().slice(0, 10)

// The service knows an evacuation or a move of cash to a bank by no key: after
// no answer the page reads back what the service holds before anything goes again.
const Recorded = 'No answer came back, but the service holds it. It was recorded.'
const NotRecorded = 'No answer came back, and what the service holds does not show it: it was not recorded. Retry sends exactly the same again.'

type Cut = 'applied, then cut' | 'cut before the service'

// What the dialog says after each cut, and whether a retry is needed.
const Outcomes: { cut: Cut; text: string; retry: boolean }[] = [
  { cut: 'applied, then cut', text: Recorded, retry: false },
  { cut: 'cut before the service', text: NotRecorded, retry: true },
]

function serve(data: CashData, route: string, cut: Cut): void {
  const accounts = [
    { accountId: 1, description: 'Cash', typeId: 1 },
    { accountId: 21, description: 'Harbour Bank', typeId: 2 },
  ]
  service.use(
    fakeRoutes(cashRoutes, data),
    fakeRoutes(serverQueueRoutes, serverQueueData()),
    http.get(at('/transactor-accounts/payment-accounts'), () => HttpResponse.json({ success: true, data: accounts })),
  )
  if (cut === 'cut before the service') service.use(http.post(at(route), () => HttpResponse.error(), { once: true }))
  else if (route === '/cash-control/evacuations') data.dropNextEvacuation = true
  else data.dropReplies.push(`POST ${route}`)
}

const inPage = (children: ReactNode) =>
  render(
    <QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}>
      <MemoryRouter>{children}</MemoryRouter>
    </QueryClientProvider>,
  )

describe('an evacuation without an answer', () => {
  it.each(Outcomes)('$cut: one evacuation, and the dialog says so', async ({ cut, text, retry }) => {
    const data = cashData()
    serve(data, '/cash-control/evacuations', cut)
    const staff = { staffId: 31, staffName: 'Ngozi Ade', outletId: 1, outlet: 'Main Street', cashAmount: 45000, evacuated: 0, balance: 45000 } as Parameters<typeof EvacuateDialog>[0]['staff']
    inPage(<EvacuateDialog staff={staff} date={today} purchases={false} money={money} onClose={() => undefined} />)
    const dialog = await screen.findByRole('dialog')
    await within(dialog).findByText('₦0.00 evacuated')
    fireEvent.change(within(dialog).getByLabelText('Amount collected'), { target: { value: '5000' } })
    fireEvent.click(within(dialog).getByRole('button', { name: 'Evacuate' }))

    await within(dialog).findByText(text)
    expect(dialog.textContent).not.toContain('will not record it twice')
    // Pressing the form's button again goes through the read back too.
    fireEvent.click(within(dialog).getByRole('button', { name: 'Evacuate' }))
    if (retry) fireEvent.click(within(dialog).getByRole('button', { name: 'Retry' }))
    await waitFor(() => {
      expect(within(dialog).getByLabelText<HTMLInputElement>('Amount collected').value).toBe('')
    })
    await within(dialog).findByText('₦5000.00 evacuated')
    expect(data.evacuations).toEqual([expect.objectContaining({ staffId: 31, amount: 5000 })])
  })
})

describe('a cash-to-bank move without an answer', () => {
  it.each(Outcomes)('$cut: one move, and the dialog says so', async ({ cut, text, retry }) => {
    const data = cashData()
    serve(data, '/cash-control/cash-to-bank', cut)
    let closed = false
    inPage(<CashToBankDialog date={today} balance={45000} money={money} onClose={() => (closed = true)} />)
    const dialog = await screen.findByRole('dialog')
    await within(dialog).findAllByRole('option', { name: 'Harbour Bank' })
    fireEvent.change(within(dialog).getByLabelText('Cash account'), { target: { value: '1' } })
    fireEvent.change(within(dialog).getByLabelText('Bank account'), { target: { value: '5' } })
    fireEvent.change(within(dialog).getByLabelText('Amount'), { target: { value: '1500' } })
    fireEvent.click(within(dialog).getByRole('button', { name: 'Post' }))

    await within(dialog).findByText(text)
    expect(dialog.textContent).not.toContain('will not record it twice')
    if (retry) {
      fireEvent.click(within(dialog).getByRole('button', { name: 'Retry' }))
      await waitFor(() => {
        expect(closed).toBe(true)
      })
    } else expect(within(dialog).getByRole<HTMLButtonElement>('button', { name: 'Post' }).disabled).toBe(true)
    expect(data.transfers).toEqual([expect.objectContaining({ amount: 1500, cashAccountId: 1, bankAccountId: 21 })])
  })
})
