import { describe, expect, it } from 'vitest'
import { fireEvent, render, screen, waitFor, within } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { approvalData, approvalRoutes, type FakeApprovalSession } from '../../shared/approvals/fakeRoutes.ts'
import { cutOnce, envelope, problem, type FakeRoute } from '../../test/fakeRoute.ts'
import { fakeRoutes, service, serveFakeService } from '../../test/service.ts'
import { ToastList } from '../../test/ToastList.tsx'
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

function show(sessions: FakeApprovalSession[], routes: readonly FakeRoute<ReturnType<typeof approvalData>>[] = approvalRoutes) {
  const data = approvalData()
  data.approvalSessions.push(...sessions)
  service.use(fakeRoutes(routes, data))
  render(
    <QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}>
      <PendingApprovalsScreen />
      <ToastList />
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

describe('a decision whose reply is lost', () => {
  const Recorded = 'No answer came back, but the service holds it. It was recorded.'
  const recorded = () => within(screen.getByRole('list', { name: 'toasts', hidden: true })).queryAllByText(Recorded).length
  // The expense held for session s-1: its voucher waits until it is committed, once.
  const heldExpense = (day: string): FakeRoute<{ commits: string[] }>[] => [
    {
      method: 'GET',
      path: '/expenses/report-details',
      answer: (data) => {
        const held = data.commits.length === 0
        return envelope([{ journalId: 900, date: day, receiptNo: '', type: 'Expense', typeId: 0, remarks: '', transactor: '', staff: '', outlet: '', store: '', category: '', amount: 0, approved: !held, isPendingApproval: held, approvalSessionId: 's-1', payload: '{}', isScheduled: false, scheduledTaskId: null, scheduleStatus: null, enteredBy: '', enteredOn: day }])
      },
    },
    {
      method: 'POST',
      path: '/expenses/pending/:sessionId/commit',
      answer: (data, { params }) => (data.commits.includes(params.sessionId) ? problem(404, 'No pending expense for this approval.') : (data.commits.push(params.sessionId), envelope({ journalId: 900 }))),
    },
  ]

  // The service applied the write, then its reply was lost.
  it.each([
    { decision: 'a discount approved', actionType: 0, cut: 'POST /approvals/:id/resolve', retried: false },
    { decision: 'an expense approved, its commit', actionType: 8, cut: 'POST /expenses/pending/:sessionId/commit', retried: false },
    { decision: 'an expense approved, its resolve', actionType: 8, cut: 'POST /approvals/:id/resolve', retried: true },
  ])('$decision: read back, resolved once and committed once', async ({ actionType, cut, retried }) => {
    const today = new Date().toISOString().slice(0, 10)
    const expenses = { commits: [] as string[] }
    service.use(fakeRoutes(cutOnce(heldExpense(today), cut, 'applied, then cut'), expenses))
    const resolves: string[] = []
    const counted = approvalRoutes.map((entry) =>
      entry.path === '/approvals/:id/resolve' ? { ...entry, answer: (...args: Parameters<typeof entry.answer>) => (resolves.push(args[1].params.id), entry.answer(...args)) } : entry,
    )
    const data = show([session({ actionType, payload: JSON.stringify({ date: `${today}T00:00:00`, amount: 50, total: 400, items: [] }) })], cutOnce(counted, cut, 'applied, then cut'))
    const before = recorded()
    fireEvent.click(await screen.findByText('Till Cashier'))
    const dialog = await screen.findByRole('dialog', { name: 'Review Approval Request' })
    fireEvent.click(within(dialog).getByRole('button', { name: 'Approve' }))
    if (retried) {
      await within(dialog).findByText('No answer came back, and what the service holds does not show it: it was not recorded. Retry sends exactly the same again.')
      expect(within(dialog).getByRole<HTMLButtonElement>('button', { name: 'Approve' }).disabled).toBe(true)
      fireEvent.click(within(dialog).getByRole('button', { name: 'Retry' }))
    }
    await waitFor(() => { expect(screen.queryByRole('dialog', { name: 'Review Approval Request' })).toBeNull() })
    expect(recorded()).toBe(before + (retried ? 0 : 1))
    expect(resolves).toEqual(['s-1'])
    expect(data.approvalSessions[0].status).toBe(1)
    expect(expenses.commits).toEqual(actionType === 8 ? ['s-1'] : [])
  })
})
