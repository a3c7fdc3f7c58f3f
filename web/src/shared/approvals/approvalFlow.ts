import { describeError } from '../../platform/api/describeError.ts'
import type { Notification } from '../../platform/connection/notification.ts'
import { NotificationService } from '../../platform/connection/notificationService.ts'
import { SessionStatus } from './approvalTypes.ts'
import { ApprovalService, payloadText, type ApprovalServiceApi, type ApprovalSession } from './approvalService.ts'

// What the guarded action receives once an approval is given.
export interface ApprovalResult {
  sessionId: string
  approvedById: string | null
  approvedByName: string | null
}

export type ApprovalFlowState =
  | { status: 'idle' }
  | { status: 'pending'; sessionId: string }
  | { status: 'approved'; result: ApprovalResult }
  | { status: 'rejected' }
  | { status: 'expired' }
  | { status: 'error'; error: string }

export const SessionTtlMinutes = 10
export const CreateFailedText = 'Failed to create approval request'
export const NotAuthorisedText = 'The credentials provided are not authorised to approve this action.'
export const ApproveNowFailedText = 'Approval failed. Please check the credentials and try again.'
export const ApprovalResponseType = 'approval.response'

export interface ApprovalFlowPorts {
  service: Pick<ApprovalServiceApi, 'createSession' | 'getSession'>
  subscribe: (type: string, callback: (notification: Notification) => void) => () => void
  now: () => number
}

const DefaultPorts: ApprovalFlowPorts = {
  service: ApprovalService,
  subscribe: (type, callback) => NotificationService.subscribe(type, callback),
  now: () => Date.now(),
}

const idText = (value: unknown): string | null => (typeof value === 'string' || typeof value === 'number' ? String(value) : null)

interface ResponseData {
  sessionId: string | null
  approved: boolean
  approvedBy: string | null
  approvedById: string | null
}

function responseData(notification: Notification): ResponseData {
  const data = typeof notification.data === 'object' && notification.data !== null ? (notification.data as Record<string, unknown>) : {}
  const member = (name: string): unknown => data[name] ?? data[name.charAt(0).toUpperCase() + name.slice(1)]
  return {
    sessionId: idText(member('sessionId')),
    approved: member('approved') === true,
    approvedBy: idText(member('approvedBy')),
    approvedById: idText(member('approvedById')),
  }
}

const approvedBySession = (session: ApprovalSession): ApprovalResult => ({
  sessionId: session.sessionId,
  approvedById: session.approvedBy,
  approvedByName: session.approvedByName,
})

// One approval attempt: asked for remotely (answered live or read with
// "Check Status", expiring with its session) or given here with an
// authorised user's credentials. At most one expiry timer; a new request or
// a reset clears it, and an answer for another session is ignored.
export function createApprovalFlow(ports: ApprovalFlowPorts = DefaultPorts) {
  let state: ApprovalFlowState = { status: 'idle' }
  let expiry: ReturnType<typeof setTimeout> | null = null
  let unfollow: (() => void) | null = null
  // Each request or reset starts a new round; late answers of an old one are dropped.
  let round = 0
  const listeners = new Set<() => void>()

  const set = (next: ApprovalFlowState): void => {
    state = next
    if (next.status !== 'pending') stopWaiting()
    for (const listener of [...listeners]) listener()
  }

  function stopWaiting(): void {
    if (expiry !== null) clearTimeout(expiry)
    expiry = null
    unfollow?.()
    unfollow = null
  }

  const pendingSession = (): string | null => (state.status === 'pending' ? state.sessionId : null)

  function settleFromSession(session: ApprovalSession): void {
    if (pendingSession() !== session.sessionId) return
    if (session.status === SessionStatus.approved) set({ status: 'approved', result: approvedBySession(session) })
    else if (session.status === SessionStatus.rejected) set({ status: 'rejected' })
    else if (session.status === SessionStatus.expired) set({ status: 'expired' })
  }

  function follow(sessionId: string, expiresOn: string | null): void {
    unfollow = ports.subscribe(ApprovalResponseType, (notification) => {
      const answer = responseData(notification)
      if (answer.sessionId !== sessionId || pendingSession() !== sessionId) return
      set(answer.approved ? { status: 'approved', result: { sessionId, approvedById: answer.approvedById, approvedByName: answer.approvedBy } } : { status: 'rejected' })
    })
    const expiresAt = expiresOn === null ? Number.NaN : Date.parse(expiresOn)
    const left = expiresAt - ports.now()
    if (Number.isFinite(left) && left > 0) {
      expiry = setTimeout(() => {
        expiry = null
        if (pendingSession() === sessionId) set({ status: 'expired' })
      }, left)
    }
  }

  return {
    getState: (): ApprovalFlowState => state,

    subscribe: (listener: () => void): (() => void) => {
      listeners.add(listener)
      return () => {
        listeners.delete(listener)
      }
    },

    async requestRemote(actionType: number, payload: unknown): Promise<void> {
      stopWaiting()
      const mine = ++round
      try {
        const session = await ports.service.createSession({ actionType, payload: payloadText(payload), ttlMinutes: SessionTtlMinutes })
        if (mine !== round) return
        set({ status: 'pending', sessionId: session.sessionId })
        follow(session.sessionId, session.expiresOn)
      } catch (error) {
        if (mine === round) set({ status: 'error', error: describeError(error, CreateFailedText) })
      }
    },

    async approveNow(actionType: number, payload: unknown, username: string, password: string): Promise<void> {
      stopWaiting()
      const mine = ++round
      try {
        const session = await ports.service.createSession({ actionType, payload: payloadText(payload), ttlMinutes: SessionTtlMinutes, username, password })
        if (mine !== round) return
        if (session.status === SessionStatus.approved) set({ status: 'approved', result: approvedBySession(session) })
        else if (session.status === SessionStatus.rejected) set({ status: 'rejected' })
        else set({ status: 'error', error: NotAuthorisedText })
      } catch (error) {
        if (mine === round) set({ status: 'error', error: describeError(error, ApproveNowFailedText) })
      }
    },

    // Reads the session itself: the live answer is only a shortcut.
    async checkStatus(): Promise<void> {
      const sessionId = pendingSession()
      if (sessionId === null) return
      try {
        settleFromSession(await ports.service.getSession(sessionId))
      } catch {
        // The request stays pending; the next check or the live answer settles it.
      }
    },

    reset(): void {
      round += 1
      set({ status: 'idle' })
    },
  }
}

export type ApprovalFlow = ReturnType<typeof createApprovalFlow>
