import { z } from 'zod'
import { endpoint } from '../../platform/api/endpoint.ts'
import { Acknowledged } from '../../platform/api/acknowledged.ts'
import { record } from '../../platform/api/memberNames.ts'

export interface ApprovalSession {
  sessionId: string
  actionType: number
  // The payload as the service keeps it: JSON text, or plain text.
  payload: string
  requestedByName: string
  createdOn: string | null
  expiresOn: string | null
  status: number
  approvedBy: string | null
  approvedByName: string | null
}

export interface CreateSessionBody {
  actionType: number
  payload: string
  ttlMinutes: number
  // Only for an approval given here and now.
  username?: string
  password?: string
}

export interface DeviceOtp {
  otp: string
  expiresAt: string | null
}

const Text = z.union([z.string(), z.number()]).transform(String)
const OptionalText = Text.nullable().optional().catch(null).transform((value) => value ?? null)

// Also reads back what the page kept of a session.
export const Session = record({
  sessionId: Text,
  actionType: z.coerce.number().catch(-1),
  payload: z.unknown().transform((value) => (typeof value === 'string' ? value : value === undefined || value === null ? '' : JSON.stringify(value))),
  requestedByName: z.string().nullable().optional().catch('').transform((value) => value ?? ''),
  createdOn: OptionalText,
  expiresOn: OptionalText,
  status: z.coerce.number().catch(0),
  approvedBy: OptionalText,
  approvedByName: OptionalText,
}) satisfies z.ZodType<ApprovalSession>

const SessionList = z
  .array(z.unknown())
  .nullable()
  .transform((entries) => entries ?? [])
  .pipe(z.array(Session))

const Otp = record({ otp: Text, expiresAt: OptionalText }) satisfies z.ZodType<DeviceOtp>

const session = (id: string, step = ''): string => `/approvals/${encodeURIComponent(id)}${step}`
const getSession = endpoint({ method: 'GET', path: (id: string) => session(id), reply: Session, label: 'Get Approval Session' })
const getPending = endpoint({ method: 'GET', path: '/approvals/pending', reply: SessionList, label: 'Get Pending Approvals' })
const createSession = endpoint({ method: 'POST', safety: 'plain', path: '/approvals', reply: Session, label: 'Create Approval Session' })
// Resolving moves the session out of pending, once: the service knows a repeat
// by no key, so the session's status shows whether a resolve landed.
export const ResolveApproval = endpoint({ method: 'POST', safety: { readBack: 'Get Approval Session' }, path: (id: string) => session(id, '/resolve'), reply: Acknowledged, label: 'Resolve Approval' })
const linkSession = endpoint({ method: 'PATCH', safety: 'plain', path: (id: string) => session(id, '/link'), reply: Acknowledged, label: 'Link Approval to Reference' })
const generateOtp = endpoint({ method: 'POST', safety: 'plain', path: '/approvals/device-otp', reply: Otp, label: 'Generate Device OTP' })

// The business service's approval sessions.
export const ApprovalService = {
  getSession: (id: string, signal?: AbortSignal): Promise<ApprovalSession> => getSession({ params: id, signal }),
  getPendingApprovals: (): Promise<ApprovalSession[]> => getPending(),
  createSession: (body: CreateSessionBody): Promise<ApprovalSession> => createSession({ body }),
  resolve: (id: string, approved: boolean, signal?: AbortSignal, key: { idempotencyKey?: string } = {}): Promise<unknown> => ResolveApproval({ params: id, body: { approved, ...key }, signal }),
  linkToReference: (id: string, referenceId: number, referenceType: number): Promise<unknown> => linkSession({ params: id, body: { referenceId, referenceType } }),
  generateDeviceOtp: (outletId: number, ttlMinutes = 15): Promise<DeviceOtp> => generateOtp({ body: { outletId, ttlMinutes } }),
}

export type ApprovalServiceApi = typeof ApprovalService

// After the transaction an approval allowed: each session used is linked to
// its journal. A link that fails is only lost bookkeeping, never the sale's failure.
export async function linkApprovals(
  sessionIds: readonly (string | null | undefined)[],
  journalId: number,
  referenceType: number,
  service: Pick<ApprovalServiceApi, 'linkToReference'> = ApprovalService,
): Promise<void> {
  if (!(journalId > 0)) return
  const sessions = [...new Set(sessionIds.filter((id): id is string => typeof id === 'string' && id !== ''))]
  await Promise.all(
    sessions.map((id) =>
      service.linkToReference(id, journalId, referenceType).catch((error: unknown) => {
        console.warn('ApprovalService: Linking the approval failed', error)
      }),
    ),
  )
}

// The payload as the service takes it: JSON text.
export const payloadText = (payload: unknown): string => (typeof payload === 'string' ? payload : JSON.stringify(payload ?? {}))
