import { z } from 'zod'
import { endpoint } from '../../platform/api/endpoint.ts'
import { Acknowledged } from '../../platform/api/acknowledged.ts'
import { record } from '../../platform/api/memberNames.ts'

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

const usersPath = (userId: number, rest = ''): string => `/mcp/access/internal/users/${String(userId)}${rest}`
// A number's calls name the outlet it belongs to, where it has one.
const outletOf = (outletId: number | string | null): Record<string, string> => (outletId === null ? {} : { OutletId: String(outletId) })

const getPublicAccess = endpoint({ method: 'GET', path: '/mcp/access/public', reply: PublicAccessReply, label: 'Get Public MCP Access' })
const savePublicAccess = endpoint({ method: 'PUT', safety: 'plain', path: '/mcp/access/public', reply: Acknowledged, label: 'Save Public MCP Access' })
const getInternalUsers = endpoint({ method: 'GET', path: '/mcp/access/internal/users', reply: listOf(UserAccess), label: 'Get MCP Users' })
const getMyInternalAccess = endpoint({ method: 'GET', path: '/mcp/access/internal/me', reply: UserAccess.nullable().catch(null), label: 'Get My MCP Access' })
const updateUserPermission = endpoint({ method: 'PUT', safety: 'plain', path: (userId: number) => usersPath(userId), reply: Acknowledged, label: 'Update MCP Permission' })
const startUserNumber = endpoint({ method: 'POST', safety: 'plain', path: (userId: number) => usersPath(userId, '/numbers/start'), reply: Challenge, label: 'Start MCP Number' })
const completeUserNumber = endpoint({ method: 'POST', safety: 'plain', path: (userId: number) => usersPath(userId, '/numbers/complete'), reply: Acknowledged, label: 'Complete MCP Number' })
const updateInternalAccess = endpoint({ method: 'PUT', safety: 'plain', path: (integrationId: string) => `/mcp/access/internal/${encodeURIComponent(integrationId)}`, reply: Acknowledged, label: 'Update MCP Number' })

export const McpService = {
  getPublicAccess: () => getPublicAccess(),
  savePublicAccess: (body: PublicAccessSave) => savePublicAccess({ body }),
  getInternalUsers: () => getInternalUsers(),
  getMyInternalAccess: () => getMyInternalAccess(),
  updateUserPermission: (userId: number, canAddNumbers: boolean) => updateUserPermission({ params: userId, body: { canAddNumbers } }),
  startUserNumber: async (userId: number, phone: string, outletId: number | string | null) =>
    (await startUserNumber({ params: userId, body: { phone: phone.trim() }, headers: outletOf(outletId) })).challengeId,
  // The code travels only in this body: it is never kept, cached or logged.
  completeUserNumber: (userId: number, challengeId: string, code: string, outletId: number | string | null) =>
    completeUserNumber({ params: userId, body: { challengeId, code }, headers: outletOf(outletId) }),
  updateInternalAccess: (number: McpNumber, status: number) =>
    updateInternalAccess({
      params: number.integrationId,
      body: { status, allowedOutletIds: allowedOutletsOf(number), scopes: scopesOf(number.scope) },
      headers: outletOf(number.outletId),
    }),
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
