import { describe, expect, it } from 'vitest'
import { fireEvent, render, screen, within } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { approvalData, approvalRoutes, type FakeApprovalSession } from '../../shared/approvals/fakeRoutes.ts'
import { fakeRoutes, service, serveFakeService } from '../../test/service.ts'
import { detailsText, timeLeft } from './approvalDetails.ts'
import { PendingApprovalsScreen } from './PendingApprovalsScreen.tsx'

serveFakeService()

const session = (change: Partial<FakeApprovalSession>): FakeApprovalSession => ({
  sessionId: 's-1',
  actionType: 0,
  payload: '{"amount":50,"total":400}',
  requestedByName: 'Till Cashier',
  createdOn: '2026-03-02T09:00:00',
  expiresOn: '2099-03-02T09:10:00',
  status: 0,
  approvedBy: null,
  approvedByName: null,
  ...change,
})

function show(sessions: FakeApprovalSession[]) {
  const data = approvalData()
  data.approvalSessions.push(...sessions)
  service.use(fakeRoutes(approvalRoutes, data))
  render(
    <QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}>
      <PendingApprovalsScreen />
    </QueryClientProvider>,
  )
  return data
}

describe('the pending approvals', () => {
  it.each([
    { payload: '{"amount":50,"total":400}', text: 'amount: 50 · total: 400' },
    { payload: 'reprint R-1001 please', text: 'reprint R-1001 please' },
    { payload: '[1,2]', text: '[1,2]' },
  ])('details of $payload', ({ payload, text }) => {
    expect(detailsText(session({ payload }))).toBe(text)
  })

  it.each([
    { left: 125_000, text: '2m 5s' },
    { left: 9_500, text: '9s' },
    { left: -1, text: 'Expired' },
  ])('time left $left ms is $text', ({ left, text }) => {
    expect(timeLeft(new Date(1_000_000 + left).toISOString(), 1_000_000)).toBe(text)
  })

  it('a discount request of 50 on 400 reviews as 12.5 % and is approved', async () => {
    const data = show([session({}), session({ sessionId: 's-2', actionType: 6, payload: 'not json', requestedByName: 'Bode Cashier' })])
    fireEvent.click(await screen.findByText('amount: 50 · total: 400'))
    const dialog = await screen.findByRole('dialog', { name: 'Review Approval Request' })
    expect(within(dialog).getByText('12.5%')).toBeTruthy()
    expect(within(dialog).getByText('Pending')).toBeTruthy()
    fireEvent.click(within(dialog).getByRole('button', { name: 'Approve' }))
    await screen.findByText('not json')
    await screen.findByText('Reprint Receipt')
    expect(data.approvalSessions[0].status).toBe(1)
    expect(screen.queryByText('amount: 50 · total: 400')).toBeNull()
  })

  it('searches over the action, the requester and the details', async () => {
    show([session({}), session({ sessionId: 's-2', actionType: 3, payload: '{"receiptNo":"R-2001"}', requestedByName: 'Bode Cashier' })])
    await screen.findByText('Refund')
    fireEvent.change(screen.getByPlaceholderText('Search by action, requester, details...'), { target: { value: 'bode' } })
    expect(screen.queryByText('Discount')).toBeNull()
    expect(screen.getByText('Refund')).toBeTruthy()
  })
})
