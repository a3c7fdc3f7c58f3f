import { z } from 'zod'
import { ApiClient } from '../../platform/api/apiClient.ts'
import { record } from '../../platform/api/memberNames.ts'
import { readReply } from '../../platform/api/readReply.ts'
import { signedIn } from '../../platform/auth/signedIn.ts'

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

const Session = record({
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

const call = (label: string) => ({ ...signedIn(), reply: 'body' as const, label })

// The business service's approval sessions.
export const ApprovalService = {
  async getSession(id: string): Promise<ApprovalSession> {
    const reply = await ApiClient.get(`/approvals/${encodeURIComponent(id)}`, call('Get Approval Session'))
    return readReply(Session, reply.data, 'Get Approval Session')
  },

  async getPendingApprovals(): Promise<ApprovalSession[]> {
    const reply = await ApiClient.get('/approvals/pending', call('Get Pending Approvals'))
    return readReply(SessionList, reply.data, 'Get Pending Approvals')
  },

  async createSession(body: CreateSessionBody): Promise<ApprovalSession> {
    const reply = await ApiClient.post('/approvals', body, call('Create Approval Session'))
    return readReply(Session, reply.data, 'Create Approval Session')
  },

  async resolve(id: string, approved: boolean): Promise<unknown> {
    return (await ApiClient.post(`/approvals/${encodeURIComponent(id)}/resolve`, { approved }, call('Resolve Approval'))).data
  },

  async linkToReference(id: string, referenceId: number, referenceType: number): Promise<unknown> {
    return (await ApiClient.patch(`/approvals/${encodeURIComponent(id)}/link`, { referenceId, referenceType }, call('Link Approval to Reference'))).data
  },

  async generateDeviceOtp(outletId: number, ttlMinutes = 15): Promise<DeviceOtp> {
    const reply = await ApiClient.post('/approvals/device-otp', { outletId, ttlMinutes }, call('Generate Device OTP'))
    return readReply(Otp, reply.data, 'Generate Device OTP')
  },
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
