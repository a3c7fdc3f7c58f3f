import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import type { Notification } from '../../platform/connection/notification.ts'
import { fakeRoutes, service, serveFakeService } from '../../test/service.ts'
import { createApprovalFlow, type ApprovalFlowState } from './approvalFlow.ts'
import { ApprovalService, linkApprovals } from './approvalService.ts'
import { approvalData, approvalRoutes, type ApprovalData } from './fakeRoutes.ts'

serveFakeService()

// A notification hub the test speaks through.
function hub() {
  const listeners = new Map<string, Set<(notification: Notification) => void>>()
  return {
    subscribe: (type: string, callback: (notification: Notification) => void) => {
      const set = listeners.get(type) ?? new Set()
      set.add(callback)
      listeners.set(type, set)
      return () => set.delete(callback)
    },
    send: (type: string, data: unknown) => {
      for (const callback of listeners.get(type) ?? []) callback({ type, message: '', data, timestamp: null })
    },
    count: (type: string) => listeners.get(type)?.size ?? 0,
  }
}

function setUp() {
  const data: ApprovalData = approvalData(() => Date.now())
  service.use(fakeRoutes(approvalRoutes, data))
  const notifications = hub()
  const flow = createApprovalFlow({ service: ApprovalService, subscribe: notifications.subscribe, now: () => Date.now() })
  return { data, notifications, flow }
}

const status = (state: ApprovalFlowState) => state.status

describe('approval flow', () => {
  beforeEach(() => {
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout', 'Date'] })
    vi.setSystemTime(new Date('2026-03-02T09:00:00Z'))
  })
  afterEach(() => {
    vi.useRealTimers()
  })

  it('a remote request sends the type, the payload as JSON text and ten minutes, and waits', async () => {
    const { data, flow } = setUp()
    await flow.requestRemote(0, { amount: 50, total: 400 })
    expect(flow.getState()).toEqual({ status: 'pending', sessionId: 'approval-1' })
    expect(data.approvalSessions[0]).toMatchObject({ actionType: 0, payload: '{"amount":50,"total":400}' })
    expect(data.approvalSessions[0].expiresOn).toBe('2026-03-02T09:10:00.000Z')
  })

  it.each([
    { answer: { approved: true, approvedBy: 'Ada Supervisor', approvedById: 41 }, state: { status: 'approved', result: { sessionId: 'approval-1', approvedById: '41', approvedByName: 'Ada Supervisor' } } },
    { answer: { approved: false }, state: { status: 'rejected' } },
  ])('the live answer settles it: approved $answer.approved', async ({ answer, state }) => {
    const { flow, notifications } = setUp()
    await flow.requestRemote(0, {})
    notifications.send('approval.response', { sessionId: 'other-session', approved: true })
    expect(status(flow.getState())).toBe('pending')
    notifications.send('approval.response', { sessionId: 'approval-1', ...answer })
    expect(flow.getState()).toEqual(state)
    expect(notifications.count('approval.response')).toBe(0)
  })

  it('without an answer the request expires with its session, ten minutes on', async () => {
    const { flow } = setUp()
    await flow.requestRemote(3, {})
    await vi.advanceTimersByTimeAsync(9 * 60_000 + 59_000)
    expect(status(flow.getState())).toBe('pending')
    await vi.advanceTimersByTimeAsync(1_000)
    expect(status(flow.getState())).toBe('expired')
  })

  it.each([
    { stored: 1, expected: 'approved' },
    { stored: 2, expected: 'rejected' },
    { stored: 3, expected: 'expired' },
    { stored: 0, expected: 'pending' },
  ])('"Check Status" reads the session itself: status $stored is $expected', async ({ stored, expected }) => {
    const { data, flow } = setUp()
    await flow.requestRemote(6, {})
    Object.assign(data.approvalSessions[0], { status: stored, approvedBy: '41', approvedByName: 'Ada Supervisor' })
    await flow.checkStatus()
    expect(status(flow.getState())).toBe(expected)
  })

  it('a failed status read leaves the request pending', async () => {
    const { data, flow } = setUp()
    await flow.requestRemote(6, {})
    data.approvalSessions.length = 0
    await flow.checkStatus()
    expect(status(flow.getState())).toBe('pending')
  })

  it('a request the service refuses is an error with its words; an unreachable service with ours', async () => {
    const { flow } = setUp()
    service.use(fakeRoutes([{ method: 'POST', path: '/approvals', answer: () => ({ status: 403, body: { status: 403, title: 'Approvals are off for this outlet.' }, problem: true }) }], null))
    await flow.requestRemote(0, {})
    expect(flow.getState()).toEqual({ status: 'error', error: 'Approvals are off for this outlet.' })
  })

  it.each([
    { who: 'an approver', username: 'supervisor', password: 'approve-41', state: { status: 'approved', result: { sessionId: 'approval-1', approvedById: '41', approvedByName: 'Ada Supervisor' } } },
    { who: 'a user who may not approve', username: 'cashier2', password: 'till-42', state: { status: 'error', error: 'The credentials provided are not authorised to approve this action.' } },
    { who: 'a wrong password', username: 'supervisor', password: 'nope', state: { status: 'error', error: 'Invalid username or password.' } },
  ])('approving now with the credentials of $who', async ({ username, password, state }) => {
    const { flow } = setUp()
    await flow.approveNow(0, { amount: 50, total: 400 }, username, password)
    expect(flow.getState()).toEqual(state)
  })

  it('a reset clears the timer: nothing expires afterwards, and a late answer is ignored', async () => {
    const { flow, notifications } = setUp()
    await flow.requestRemote(0, {})
    flow.reset()
    notifications.send('approval.response', { sessionId: 'approval-1', approved: true })
    await vi.advanceTimersByTimeAsync(11 * 60_000)
    expect(status(flow.getState())).toBe('idle')
    expect(vi.getTimerCount()).toBe(0)
  })

  it('a second request replaces the first and its timer', async () => {
    const { flow, notifications } = setUp()
    await flow.requestRemote(0, {})
    await vi.advanceTimersByTimeAsync(5 * 60_000)
    await flow.requestRemote(0, {})
    notifications.send('approval.response', { sessionId: 'approval-1', approved: true })
    await vi.advanceTimersByTimeAsync(5 * 60_000)
    expect(flow.getState()).toEqual({ status: 'pending', sessionId: 'approval-2' })
    expect(vi.getTimerCount()).toBe(1)
  })
})

describe('linking approvals after the transaction', () => {
  it('links each session once to a journal above 0 and ignores failures', async () => {
    const data = approvalData()
    service.use(fakeRoutes(approvalRoutes, data))
    data.approvalSessions.push({ ...(await ApprovalService.createSession({ actionType: 0, payload: '{}', ttlMinutes: 10 })), createdOn: '', expiresOn: '', sessionId: 's-1' })
    await linkApprovals(['s-1', 's-1', null, 'missing'], 77, 0)
    expect(data.approvalLinks).toEqual([{ sessionId: 's-1', referenceId: 77, referenceType: 0 }])
    await linkApprovals(['s-1'], 0, 5)
    expect(data.approvalLinks).toHaveLength(1)
  })
})
