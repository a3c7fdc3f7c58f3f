import { afterEach, describe, expect, it } from 'vitest'
import { cleanup, fireEvent, render, screen, waitFor, within } from '@testing-library/react'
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
  mount()
  return data
}

// The screen as a new page shows it.
function mount() {
  render(
    <QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}>
      <PendingApprovalsScreen />
      <ToastList />
    </QueryClientProvider>,
  )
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

const Recorded = 'No answer came back, but the service holds it. It was recorded.'

// The voucher of the expense held for session s-1, waiting until it is committed.
const heldVoucher = (day: string, held: boolean) => ({ journalId: 900, date: day, receiptNo: '', type: 'Expense', typeId: 0, remarks: '', transactor: '', staff: '', outlet: '', store: '', category: '', amount: 12_500, approved: !held, isPendingApproval: held, approvalSessionId: 's-1', payload: '{}', isScheduled: false, scheduledTaskId: null, scheduleStatus: null, enteredBy: '', enteredOn: day })

describe('a decision whose reply is lost', () => {
  const recorded = () => within(screen.getByRole('list', { name: 'toasts', hidden: true })).queryAllByText(Recorded).length
  // The expense held for session s-1: its voucher waits until it is committed, once.
  const heldExpense = (day: string): FakeRoute<{ commits: string[] }>[] => [
    {
      method: 'GET',
      path: '/expenses/report-details',
      answer: (data) => envelope([heldVoucher(day, data.commits.length === 0)]),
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

describe('a held expense whose commit got no answer', () => {
  afterEach(() => { sessionStorage.clear() })
  // A service that knows a commit by no key: it records every commit it gets.
  // While `down`, nothing can be read from it.
  const expenseService = (day: string): FakeRoute<{ commits: string[]; down: boolean }>[] => [
    {
      method: 'GET',
      path: '/expenses/report-details',
      answer: (data) => (data.down ? { status: 0, drop: true } : envelope([heldVoucher(day, data.commits.length === 0)])),
    },
    {
      method: 'POST',
      path: '/expenses/pending/:sessionId/commit',
      answer: (data, { params }) => {
        data.commits.push(params.sessionId)
        // The line drops after the commit, and stays down a while.
        data.down = true
        return envelope({ journalId: 900 })
      },
    },
  ]

  it.each([
    { commit: 'landed', cut: 'applied, then cut', next: 'opens it again', finished: true },
    { commit: 'never arrived', cut: 'cut before the service', next: 'opens it again', finished: false },
    { commit: 'landed', cut: 'applied, then cut', next: 'reloads the page', finished: true },
    { commit: 'never arrived', cut: 'cut before the service', next: 'reloads the page', finished: false },
  ] as const)('that $commit stays listed; the user $next and finishes it: one expense', async ({ cut, next, finished }) => {
    const today = new Date().toISOString().slice(0, 10)
    const expenses = { commits: [] as string[], down: false }
    service.use(fakeRoutes(cutOnce(expenseService(today), 'POST /expenses/pending/:sessionId/commit', cut), expenses))
    const data = show([session({ actionType: 8, payload: JSON.stringify({ date: `${today}T00:00:00`, remarks: 'Generator fuel', items: [{ itemId: 3, quantity: 1, cost: 12_500 }] }) })])
    const told = () => screen.queryAllByText(Recorded).length
    fireEvent.click(await screen.findByText('Till Cashier'))
    const dialog = await screen.findByRole('dialog', { name: 'Review Approval Request' })
    fireEvent.click(within(dialog).getByRole('button', { name: 'Approve' }))
    await within(dialog).findByRole('button', { name: 'Retry' })
    expect(data.approvalSessions[0].status).toBe(1)
    fireEvent.click(within(dialog).getByRole('button', { name: 'Close' }))
    if (next === 'reloads the page') {
      cleanup()
      mount()
    }
    // No longer pending at the service, and still listed, marked unfinished.
    const row = (await screen.findByText('Till Cashier')).closest('tr') as HTMLElement
    expect(within(row).getByText('Not confirmed')).toBeTruthy()
    expenses.down = false
    const before = told()
    fireEvent.click(row)
    const reopened = await screen.findByRole('dialog', { name: 'Review Approval Request' })
    expect(within(reopened).getByText('Generator fuel')).toBeTruthy()
    expect(within(reopened).getByRole<HTMLButtonElement>('button', { name: 'Approve' }).disabled).toBe(true)
    fireEvent.click(within(reopened).getByRole('button', { name: 'Retry' }))
    await waitFor(() => { expect(screen.queryByRole('dialog', { name: 'Review Approval Request' })).toBeNull() })
    // Found recorded, the page says so once more than before; sent anew, it says nothing of a lost reply.
    await waitFor(() => { expect(told()).toBe(before + (finished ? 1 : 0)) })
    expect(expenses.commits).toEqual(['s-1'])
    expect(await screen.findByText('No pending approvals')).toBeTruthy()
  })
})
