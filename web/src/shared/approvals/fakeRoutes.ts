import { envelope, problem, type FakeRoute } from '../../test/fakeRoute.ts'

// Approval sessions as the fake business service keeps them. An approver's
// credentials approve at once when the approver may approve; anyone else's
// are answered with a session left pending, as the service does.
export interface FakeApprover {
  id: number
  username: string
  password: string
  name: string
  mayApprove: boolean
}

export interface FakeApprovalSession {
  sessionId: string
  actionType: number
  payload: string
  requestedByName: string
  createdOn: string
  expiresOn: string
  status: number
  approvedBy: string | null
  approvedByName: string | null
}

export interface ApprovalData {
  approvers: FakeApprover[]
  approvalSessions: FakeApprovalSession[]
  approvalLinks: { sessionId: string; referenceId: unknown; referenceType: unknown }[]
  deviceOtps: { outletId: unknown; ttlMinutes: unknown; otp: string }[]
  now: () => number
}

export const approvalData = (now: () => number = Date.now): ApprovalData => ({
  approvers: [
    { id: 41, username: 'supervisor', password: 'approve-41', name: 'Ada Supervisor', mayApprove: true },
    { id: 42, username: 'cashier2', password: 'till-42', name: 'Bode Cashier', mayApprove: false },
  ],
  approvalSessions: [],
  approvalLinks: [],
  deviceOtps: [],
  now,
})

const iso = (ms: number): string => new Date(ms).toISOString().slice(0, 19)

function session(data: ApprovalData, id: string): FakeApprovalSession | undefined {
  return data.approvalSessions.find((candidate) => candidate.sessionId === id)
}

export const approvalRoutes: FakeRoute<ApprovalData>[] = [
  {
    method: 'GET',
    path: '/approvals/pending',
    answer: (data) => envelope(data.approvalSessions.filter((candidate) => candidate.status === 0)),
  },
  {
    method: 'GET',
    path: '/approvals/:id',
    answer: (data, { params }) => {
      const found = session(data, params.id)
      return found ? envelope(found) : problem(404, 'Approval session not found.')
    },
  },
  {
    method: 'POST',
    path: '/approvals',
    answer: (data, { body }) => {
      const now = data.now()
      const ttl = Number(body.ttlMinutes) || 10
      const created: FakeApprovalSession = {
        sessionId: `approval-${String(data.approvalSessions.length + 1)}`,
        actionType: Number(body.actionType),
        payload: typeof body.payload === 'string' ? body.payload : JSON.stringify(body.payload),
        requestedByName: 'Till Cashier',
        createdOn: iso(now),
        expiresOn: new Date(now + ttl * 60_000).toISOString(),
        status: 0,
        approvedBy: null,
        approvedByName: null,
      }
      if (typeof body.username === 'string') {
        const approver = data.approvers.find((candidate) => candidate.username === body.username)
        if (!approver || approver.password !== body.password) return problem(401, 'Invalid username or password.')
        if (approver.mayApprove) Object.assign(created, { status: 1, approvedBy: String(approver.id), approvedByName: approver.name })
      }
      data.approvalSessions.push(created)
      return envelope(created)
    },
  },
  {
    method: 'POST',
    path: '/approvals/:id/resolve',
    answer: (data, { params, body }) => {
      const found = session(data, params.id)
      if (!found) return problem(404, 'Approval session not found.')
      Object.assign(found, body.approved === true ? { status: 1, approvedBy: '41', approvedByName: 'Ada Supervisor' } : { status: 2 })
      return envelope(found)
    },
  },
  {
    method: 'PATCH',
    path: '/approvals/:id/link',
    answer: (data, { params, body }) => {
      if (!session(data, params.id)) return problem(404, 'Approval session not found.')
      data.approvalLinks.push({ sessionId: params.id, referenceId: body.referenceId, referenceType: body.referenceType })
      return envelope(true)
    },
  },
  {
    method: 'POST',
    path: '/approvals/device-otp',
    answer: (data, { body }) => {
      const otp = String(482913 + data.deviceOtps.length)
      data.deviceOtps.push({ outletId: body.outletId, ttlMinutes: body.ttlMinutes, otp })
      return envelope({ otp, expiresAt: new Date(data.now() + (Number(body.ttlMinutes) || 15) * 60_000).toISOString() })
    },
  },
]
