import { describe, expect, it } from 'vitest'
import { fireEvent, render, screen, waitFor, within } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { http, HttpResponse } from 'msw'
import { LocalDatabase } from '../../../platform/storage/localDatabase.ts'
import { approvalData, approvalRoutes } from '../../../shared/approvals/fakeRoutes.ts'
import { BankService } from '../../../shared/payments/bankService.ts'
import { at, fakeRoutes, service, serveFakeService } from '../../../test/service.ts'
import { refundData, refundRoutes, type RefundData } from './fakeRoutes.ts'
import { RefundScreen } from './RefundScreen.tsx'
import { configuredModes, lineValue, offeredModes, refundPayment, refundTotal } from './refundValues.ts'
import { readAs } from '../../../test/isolation.ts'

// The service knows a refund or its payment by no key: after no answer the page reads back.
const RecordedText = 'No answer came back, but the service holds it. It was recorded.'

serveFakeService()

describe('refund values', () => {
  it.each([
    { line: { quantity: 2, unitPrice: 1000, percentDiscount: 10 }, value: 1800 },
    { line: { quantity: 1, unitPrice: 850, percentDiscount: 0 }, value: 850 },
    { line: { quantity: 3, unitPrice: 200, percentDiscount: null }, value: 600 },
    { line: { quantity: 0, unitPrice: 1000, percentDiscount: 10 }, value: 0 },
    { line: { quantity: 1, unitPrice: 500, percentDiscount: 100 }, value: 0 },
  ])('$line.quantity × $line.unitPrice at $line.percentDiscount % is $value', ({ line, value }) => {
    expect(lineValue(line)).toBe(value)
  })

  it('the total is the sum over the chosen lines', () => {
    expect(refundTotal([{ quantity: 2, unitPrice: 1000, percentDiscount: 10 }, { quantity: 1, unitPrice: 850 }])).toBe(2650)
  })
})

describe('refund payment modes', () => {
  it.each([
    { setting: '0,4,3', credit: true, offered: [0, 4, 3], configured: true },
    { setting: '0,3', credit: false, offered: [0], configured: true },
    { setting: '3', credit: false, offered: [0], configured: true },
    { setting: ' 4 , 0 ', credit: false, offered: [4, 0], configured: true },
    { setting: '9', credit: false, offered: [0], configured: false },
    { setting: '9', credit: true, offered: [3], configured: false },
    { setting: '', credit: false, offered: [0], configured: false },
    { setting: undefined, credit: true, offered: [3], configured: false },
    { setting: '1,2', credit: false, offered: [0], configured: false },
  ])('setting "$setting", credit payment $credit: offers $offered', ({ setting, credit, offered, configured }) => {
    expect(offeredModes(setting, credit)).toEqual(offered)
    expect(configuredModes(setting) !== null).toBe(configured)
  })

  it.each([
    { mode: 0 as const, bank: null, payment: { refundId: 5, paymentMode: 0, accountId: 1, posId: 11 } },
    { mode: 3 as const, bank: null, payment: { refundId: 5, paymentMode: 3, accountId: 3, posId: 11 } },
    { mode: 4 as const, bank: 24, payment: { refundId: 5, paymentMode: 4, accountId: 24, posId: 11 } },
    { mode: 4 as const, bank: null, payment: null },
  ])('mode $mode pays to $payment.accountId', ({ mode, bank, payment }) => {
    expect(refundPayment(5, mode, bank, 11)).toEqual(payment)
  })
})

function show(canRefundDirectly: boolean, data: RefundData = refundData(), refundPaymentTypes: unknown = '') {
  service.use(fakeRoutes(refundRoutes, data), fakeRoutes(approvalRoutes, approvalData()))
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } })
  render(
    <QueryClientProvider client={client}>
      <RefundScreen canRefundDirectly={canRefundDirectly} refundPaymentTypes={refundPaymentTypes} formatMoney={(amount) => `₦${amount.toFixed(2)}`} />
    </QueryClientProvider>,
  )
  return data
}

async function lookUp(receiptNo: string) {
  fireEvent.click(await screen.findByRole('button', { name: 'New Refund' }))
  fireEvent.change(screen.getByLabelText('Receipt number'), { target: { value: receiptNo } })
  fireEvent.click(screen.getByRole('button', { name: 'Look Up' }))
}

describe('the refund screen', () => {
  it('creates a refund for the chosen lines with the refund role, without an approval', async () => {
    const data = show(true)
    expect(await screen.findByText('No active refunds')).toBeTruthy()
    await lookUp('R-2001')
    const more = await screen.findByRole('button', { name: readAs('More of Basmati Rice 5kg') })
    fireEvent.click(more)
    fireEvent.click(more)
    expect(screen.getByText('₦1800.00', { selector: 'td' })).toBeTruthy()
    expect(screen.getByText(/Total Refund Amount/).textContent).toContain('₦1800.00')
    fireEvent.click(screen.getByRole('button', { name: 'Issue Refund' }))
    expect(await screen.findByText('Refund recorded successfully (Refund #701).')).toBeTruthy()
    expect(data.refunds).toHaveLength(1)
    expect(data.refunds[0]).toMatchObject({ approvalSessionId: null, items: [{ stockId: 11, quantity: 2, unitPrice: 1000, percentageDiscount: 10 }] })
    fireEvent.click(screen.getByRole('button', { name: 'Done' }))
    expect(await screen.findByText('#R-2001')).toBeTruthy()
  })

  it('a receipt with nothing left to refund disables every stepper and "Refund All"', async () => {
    show(true)
    await lookUp('R-2002')
    expect(await screen.findByRole('button', { name: 'Refund All' })).toHaveProperty('disabled', true)
    expect(screen.getByRole('button', { name: readAs('More of Sugar 1kg') })).toHaveProperty('disabled', true)
    expect(screen.getByRole('button', { name: 'Issue Refund' })).toHaveProperty('disabled', true)
  })

  it('an unknown receipt says so', async () => {
    show(true)
    await lookUp('R-9999')
    expect(await screen.findByText('Receipt not found.')).toBeTruthy()
  })

  it.each(['Retry', 'Issue Refund'])('a lost reply is read back and found recorded: nothing is sent again, and no %s is needed', async (press) => {
    const data = refundData()
    data.dropReplies.push('POST /sales/refund')
    show(true, data)
    await lookUp('R-2001')
    fireEvent.click(await screen.findByRole('button', { name: 'Refund All' }))
    fireEvent.click(screen.getByRole('button', { name: 'Issue Refund' }))
    expect(await screen.findByText(RecordedText)).toBeTruthy()
    expect(screen.getByText('Refund recorded successfully (Refund #701).')).toBeTruthy()
    expect(screen.queryByRole('button', { name: press })).toBeNull()
    expect(data.refunds).toHaveLength(1)
    fireEvent.click(screen.getByRole('button', { name: 'Done' }))
    expect(await screen.findByText('#R-2001')).toBeTruthy()
  })

  it('a reply lost before the service is read back as not recorded; the retry records it once', async () => {
    const data = refundData()
    show(true, data)
    service.use(http.post(at('/sales/refund'), () => HttpResponse.error(), { once: true }))
    await lookUp('R-2001')
    fireEvent.click(await screen.findByRole('button', { name: 'Refund All' }))
    fireEvent.click(screen.getByRole('button', { name: 'Issue Refund' }))
    expect(await screen.findByText('No answer came back, and what the service holds does not show it: it was not recorded. Retry sends exactly the same again.')).toBeTruthy()
    expect(screen.getByRole('button', { name: readAs('More of Palm Oil 1L') })).toHaveProperty('disabled', true)
    fireEvent.click(screen.getByRole('button', { name: 'Retry' }))
    expect(await screen.findByText('Refund recorded successfully (Refund #701).')).toBeTruthy()
    expect(data.refunds).toHaveLength(1)
  })

  it('without the refund role the refund waits for an approval and carries its session', async () => {
    const data = show(false)
    await lookUp('R-2001')
    fireEvent.click(await screen.findByRole('button', { name: readAs('More of Palm Oil 1L') }))
    fireEvent.click(screen.getByRole('button', { name: 'Request Approval' }))
    fireEvent.click(await screen.findByRole('button', { name: /Approve Now/ }))
    fireEvent.change(screen.getByLabelText('Username'), { target: { value: 'supervisor' } })
    fireEvent.change(screen.getByLabelText('Password'), { target: { value: 'approve-41' } })
    fireEvent.click(screen.getByRole('button', { name: 'Approve' }))
    fireEvent.click(await screen.findByRole('button', { name: 'Continue' }))
    expect(await screen.findByText('Refund recorded successfully (Refund #701).')).toBeTruthy()
    expect(data.refunds[0].approvalSessionId).toBe('approval-1')
  })

  it('authorises a pending refund and pays it in cash once; a lost payment reply is read back and found paid', async () => {
    const data = refundData()
    show(true, data)
    await lookUp('R-2001')
    fireEvent.click(await screen.findByRole('button', { name: readAs('More of Basmati Rice 5kg') }))
    fireEvent.click(screen.getByRole('button', { name: 'Issue Refund' }))
    fireEvent.click(await screen.findByRole('button', { name: 'Done' }))
    fireEvent.click(await screen.findByText('#R-2001'))
    const detail = await screen.findByRole('dialog', { name: 'Refund Details — Pending Authorization' })
    fireEvent.click(within(detail).getByRole('button', { name: 'Authorize Refund' }))
    await screen.findByRole('dialog', { name: 'Process Refund Payment' })
    expect(screen.queryByLabelText('Payment mode')).toBeNull()
    data.dropReplies.push('POST /sales/refunds/pay')
    fireEvent.click(screen.getByRole('button', { name: 'Confirm Payment' }))
    expect(await screen.findByText(RecordedText)).toBeTruthy()
    expect(screen.getByText('Refund payment processed successfully (Refund #701).')).toBeTruthy()
    expect(data.refundAuthorizations).toEqual([{ refundId: 701 }])
    expect(data.refundPayments).toEqual([{ refundId: 701, paymentMode: 0, accountId: 1, posId: 0, idempotencyKey: expect.any(String) as string, paidBy: null, paidAt: expect.any(Number) as number }])
    fireEvent.click(screen.getByRole('button', { name: 'Done' }))
    await waitFor(() => {
      expect(screen.queryByText('#R-2001')).toBeNull()
    })
  })

  it('pays by bank transfer to the chosen account when the outlet offers it', async () => {
    const data = refundData()
    show(true, data, '0,4')
    await lookUp('R-2001')
    fireEvent.click(await screen.findByRole('button', { name: readAs('More of Basmati Rice 5kg') }))
    fireEvent.click(screen.getByRole('button', { name: 'Issue Refund' }))
    fireEvent.click(await screen.findByRole('button', { name: 'Done' }))
    fireEvent.click(await screen.findByText('#R-2001'))
    fireEvent.click(await screen.findByRole('button', { name: 'Authorize Refund' }))
    fireEvent.change(await screen.findByLabelText('Payment mode'), { target: { value: '4' } })
    fireEvent.click(screen.getByRole('button', { name: 'Confirm Payment' }))
    expect(await screen.findByText('Please select a bank account.')).toBeTruthy()
    await screen.findByRole('option', { name: 'Coastline Savings' })
    fireEvent.change(screen.getByLabelText('Bank account'), { target: { value: '24' } })
    fireEvent.click(screen.getByRole('button', { name: 'Confirm Payment' }))
    expect(await screen.findByText('Refund payment processed successfully (Refund #701).')).toBeTruthy()
    expect(data.refundPayments).toEqual([{ refundId: 701, paymentMode: 4, accountId: 24, posId: 0, idempotencyKey: expect.any(String) as string, paidBy: null, paidAt: expect.any(Number) as number }])
  })

  it('pays by bank transfer from the cached accounts while the bank-accounts call fails', async () => {
    BankService.forget()
    await LocalDatabase.setItem('bank_accounts_cache', { accounts: [{ id: 24, description: 'Coastline Savings' }], timestamp: Date.now() })
    const data = refundData()
    show(true, data, '0,4')
    service.use(http.get(at('/sales/bank-accounts'), () => HttpResponse.json({ status: 503, title: 'Service unavailable' }, { status: 503 })))
    await lookUp('R-2001')
    fireEvent.click(await screen.findByRole('button', { name: readAs('More of Basmati Rice 5kg') }))
    fireEvent.click(screen.getByRole('button', { name: 'Issue Refund' }))
    fireEvent.click(await screen.findByRole('button', { name: 'Done' }))
    fireEvent.click(await screen.findByText('#R-2001'))
    fireEvent.click(await screen.findByRole('button', { name: 'Authorize Refund' }))
    fireEvent.change(await screen.findByLabelText('Payment mode'), { target: { value: '4' } })
    // The only account is chosen already.
    await screen.findByRole('option', { name: 'Coastline Savings', selected: true })
    fireEvent.click(screen.getByRole('button', { name: 'Confirm Payment' }))
    expect(await screen.findByText('Refund payment processed successfully (Refund #701).')).toBeTruthy()
    expect(data.refundPayments).toEqual([{ refundId: 701, paymentMode: 4, accountId: 24, posId: 0, idempotencyKey: expect.any(String) as string, paidBy: null, paidAt: expect.any(Number) as number }])
  })
})
