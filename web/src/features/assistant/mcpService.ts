import { z } from 'zod'
import { ApiClient } from '../../platform/api/apiClient.ts'
import { record } from '../../platform/api/memberNames.ts'
import { readReply } from '../../platform/api/readReply.ts'
import { signedIn } from '../../platform/auth/signedIn.ts'

// Who may reach the business's data through the assistants: the public
// support number and the staff accounts' verified numbers.

const words = z.union([z.string(), z.number()]).transform(String).nullable().catch('').transform((value) => value ?? '')
const optionalId = z.coerce.number().nullable().catch(null)
const listOf = <T extends z.ZodType>(item: T) => z.array(item).nullable().catch([]).transform((items) => items ?? [])

const PublicAccess = record({
  recipientPhoneNumberId: words,
  maskedDisplayPhoneNumber: words,
  outletId: optionalId,
  isActive: z.boolean().catch(false),
  scope: words,
})
export type PublicAccess = z.output<typeof PublicAccess>
const PublicAccessReply = PublicAccess.nullable().catch(null)

const McpNumber = record({
  integrationId: words,
  outletId: optionalId,
  isActive: z.boolean().catch(false),
  displayPhoneNumber: words,
  maskedPhoneNumber: words,
  scope: words,
  allowedOutletIds: listOf(z.coerce.number()),
})
export type McpNumber = z.output<typeof McpNumber>
const UserAccess = record({ userId: z.coerce.number().catch(0), username: words, fullName: words, canAddNumbers: z.boolean().catch(false), numbers: listOf(McpNumber) })
export type McpUserAccess = z.output<typeof UserAccess>
const Challenge = record({ challengeId: words })

export interface PublicAccessSave {
  recipientPhoneNumberId: string
  displayPhoneNumber: string
  outletId: number | null
  isActive: boolean
  capabilities: string[]
}

export const NumberStatus = { active: 1, suspended: 2 } as const

const call = (label: string, outletId?: number | string | null) => {
  const options = signedIn()
  const headers = outletId === undefined || outletId === null ? options.headers : { ...options.headers, OutletId: String(outletId) }
  return { ...options, headers, reply: 'body' as const, label }
}
const usersPath = (userId: number, rest = ''): string => `/mcp/access/internal/users/${String(userId)}${rest}`

export const McpService = {
  getPublicAccess: async () => readReply(PublicAccessReply, (await ApiClient.get('/mcp/access/public', call('Get Public MCP Access'))).data, 'Get Public MCP Access'),
  savePublicAccess: (body: PublicAccessSave) => ApiClient.put('/mcp/access/public', body, call('Save Public MCP Access')),
  getInternalUsers: async () => readReply(listOf(UserAccess), (await ApiClient.get('/mcp/access/internal/users', call('Get MCP Users'))).data, 'Get MCP Users'),
  getMyInternalAccess: async () => readReply(UserAccess.nullable().catch(null), (await ApiClient.get('/mcp/access/internal/me', call('Get My MCP Access'))).data, 'Get My MCP Access'),
  updateUserPermission: (userId: number, canAddNumbers: boolean) => ApiClient.put(usersPath(userId), { canAddNumbers }, call('Update MCP Permission')),
  startUserNumber: async (userId: number, phone: string, outletId: number | string | null) =>
    readReply(Challenge, (await ApiClient.post(usersPath(userId, '/numbers/start'), { phone: phone.trim() }, call('Start MCP Number', outletId))).data, 'Start MCP Number').challengeId,
  // The code travels only in this body: it is never kept, cached or logged.
  completeUserNumber: (userId: number, challengeId: string, code: string, outletId: number | string | null) =>
    ApiClient.post(usersPath(userId, '/numbers/complete'), { challengeId, code }, call('Complete MCP Number', outletId)),
  updateInternalAccess: (number: McpNumber, status: number) =>
    ApiClient.put(`/mcp/access/internal/${encodeURIComponent(number.integrationId)}`, { status, allowedOutletIds: allowedOutletsOf(number), scopes: scopesOf(number.scope) }, call('Update MCP Number', number.outletId)),
} as const

// A number with no allowed outlets is reactivated for its own outlet only.
export function allowedOutletsOf(number: McpNumber): number[] {
  if (number.allowedOutletIds.length > 0) return number.allowedOutletIds
  return number.outletId === null ? [] : [number.outletId]
}

export const scopesOf = (scope: string): string[] => scope.split(/[\s,]+/).filter((entry) => entry !== '')

export function numberLabel(number: McpNumber, inStaffPanel = false): string {
  if (number.displayPhoneNumber) return number.displayPhoneNumber
  if (number.maskedPhoneNumber) return number.maskedPhoneNumber
  const unavailable = `Number unavailable · ${number.integrationId.slice(-8)}`
  return inStaffPanel ? `${unavailable} · Reverify this older link to show its number` : unavailable
}

// The code field keeps digits only, at most six.
export const verificationDigits = (typed: string): string => typed.replace(/\D/g, '').slice(0, 6)
