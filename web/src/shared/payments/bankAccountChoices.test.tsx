import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { fireEvent, render, screen, waitFor, within } from '@testing-library/react'
import { http, HttpResponse } from 'msw'
import type { ReactNode } from 'react'
import { beforeEach, describe, expect, it, vi } from 'vitest'
import { BusinessContext } from '../../platform/api/requestIdentity.ts'
import { at, service, serveFakeService } from '../../test/service.ts'
import { MoneyDialog } from '../transactorAccounts/MoneyDialog.tsx'
import { BankService } from './bankService.ts'
import { DepositPicker } from './DepositPicker.tsx'

serveFakeService()

beforeEach(() => {
  BusinessContext.setCurrentTenant('acme')
  vi.spyOn(console, 'error').mockImplementation(() => undefined)
})

const show = (node: ReactNode) => render(<QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}>{node}</QueryClientProvider>)
const optionTexts = (select: HTMLElement) => [...(select as HTMLSelectElement).options].map((option) => option.text)

describe('the bank accounts a payment is posted to', () => {
  it('a card posting to a transactor offers the sales bank accounts and sends the chosen one', async () => {
    const posted: unknown[] = []
    service.use(
      http.get(at('/sales/bank-accounts'), () => HttpResponse.json({ success: true, data: [{ id: 5, description: 'GTBank Current' }, { id: 6, description: 'Zenith Collections' }] })),
      http.get(at('/transactor-accounts/payment-accounts'), () => HttpResponse.json({ success: true, data: [{ accountId: 9, description: 'Ledger bank', typeId: 2 }] })),
      http.post(at('/transactor-accounts/:id/receive'), async ({ request }) => {
        posted.push(await request.json())
        return HttpResponse.json({ success: true, data: 101 })
      }),
    )
    show(<MoneyDialog mode="ReceiveFrom" transactors={[{ transactorId: 70, fullName: 'Bayo Stores', mobileNo: '', balance: 0 }]} onClose={() => undefined} />)
    const dialog = await screen.findByRole('dialog', { name: 'Receive From' })
    fireEvent.change(within(dialog).getByLabelText('Amount'), { target: { value: '100' } })
    fireEvent.change(within(dialog).getByLabelText('Payment Mode'), { target: { value: '2' } })
    await waitFor(() => { expect(optionTexts(within(dialog).getByLabelText('Account'))).toEqual(['GTBank Current', 'Zenith Collections']) })
    fireEvent.change(within(dialog).getByLabelText('Account'), { target: { value: '6' } })
    fireEvent.click(within(dialog).getByRole('button', { name: 'Post Receive From' }))
    await waitFor(() => { expect(posted).toHaveLength(1) })
    expect(posted[0]).toMatchObject({ amount: 100, paymentMode: 2, paymentAccountId: 6 })
  })

  it("a deposit's destination says the fresh accounts failed to load, never offering the cached ones", async () => {
    service.use(http.get(at('/sales/bank-accounts'), () => HttpResponse.json({ success: true, data: [{ id: 3, description: 'Closed Account' }] }), { once: true }))
    await BankService.fetchBankAccountsWithFallback({ forceRefresh: true })
    service.use(
      http.get(at('/sales/bank-accounts'), () => HttpResponse.json({ title: 'Unavailable' }, { status: 503 })),
      http.get(at('/sales/bank-deposits'), () => HttpResponse.json({ success: true, data: [{ id: 41, amount: 5000, reference: 'TRF-41', paidBy: 'Ada', account: '', accountId: 0, date: '2026-12-16T10:00:00' }] })),
    )
    show(<DepositPicker currentUserId={1} excludedDepositIds={[]} freshAccountLoading money={(amount) => amount.toFixed(2)} onSubmit={() => undefined} />)
    fireEvent.click(await screen.findByRole('button', { name: /TRF-41/ }))
    expect(await screen.findByText('Unable to load current bank accounts. Refresh the bank payments and try again.')).toBeTruthy()
    expect(optionTexts(screen.getByLabelText('Destination bank account'))).not.toContain('Closed Account')
  })
})
