import { useState } from 'react'
import { fireEvent, render, screen, waitFor, within } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { afterEach, describe, expect, it } from 'vitest'
import { fakeRoutes, service, serveFakeService } from '../../../test/service.ts'
import { purchasingData, purchasingRoutes } from '../fakeRoutes.ts'
import { Supply } from '../supplyService.ts'
import { PayRoute } from '../fakeSupplyPaymentRoutes.ts'
import { RecordPaymentDialog } from './RecordPaymentDialog.tsx'

serveFakeService()

afterEach(() => {
  sessionStorage.clear()
})

// The purchase page's button and its dialog, opened and closed as the page does.
function PurchasePage({ supply }: { supply: Supply }) {
  const [open, setOpen] = useState(false)
  const [told, setTold] = useState('')
  return (
    <>
      <button type="button" onClick={() => { setOpen(true) }}>
        Pay
      </button>
      <p>{told}</p>
      {open && <RecordPaymentDialog supply={supply} onClose={() => { setOpen(false) }} onDone={(message) => { setTold(message); setOpen(false) }} />}
    </>
  )
}

describe('a payment on a purchase whose reply was lost', { timeout: 20_000 }, () => {
  it('stays through closing the dialog: opened again it shows that payment, and one payment of 1,000 is recorded', async () => {
    const data = purchasingData()
    data.dropReplies.push(PayRoute)
    service.use(fakeRoutes(purchasingRoutes, data))
    const supply = Supply.parse(data.supplies[0])
    render(
      <QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}>
        <PurchasePage supply={supply} />
      </QueryClientProvider>,
    )
    fireEvent.click(screen.getByRole('button', { name: 'Pay' }))
    let dialog = await screen.findByRole('dialog')
    fireEvent.change(within(dialog).getByLabelText('Amount'), { target: { value: '1000' } })
    fireEvent.click(within(dialog).getByRole('button', { name: 'Record Payment' }))
    await within(dialog).findByText('Not confirmed')
    fireEvent.click(within(dialog).getByRole('button', { name: 'Cancel' }))
    await waitFor(() => {
      expect(screen.queryByRole('dialog')).toBeNull()
    })

    // Entered again: the dialog shows the payment that got no answer, locked, with its notice.
    fireEvent.click(screen.getByRole('button', { name: 'Pay' }))
    dialog = await screen.findByRole('dialog')
    expect(within(dialog).getByLabelText<HTMLInputElement>('Amount').value).toBe('1000.00')
    within(dialog).getByText('Not confirmed')
    fireEvent.click(within(dialog).getByRole('button', { name: 'Retry' }))
    await screen.findByText('Payment recorded.')
    expect(data.payments.map((payment) => payment.amount)).toEqual([1000])
  })
})
