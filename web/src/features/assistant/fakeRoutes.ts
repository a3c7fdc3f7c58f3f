import { envelope, problem, type FakeRoute } from '../../test/fakeRoute.ts'

// The assistant-access service of the fake business service: the public
// number and the staff accounts' numbers, verified with the code "123456".
export interface McpData {
  publicAccess: Record<string, unknown> | null
  users: {
    userId: number
    username: string
    fullName: string
    canAddNumbers: boolean
    numbers: { integrationId: string; outletId: number; isActive: boolean; displayPhoneNumber: string; maskedPhoneNumber: string; scope: string; allowedOutletIds: number[] }[]
  }[]
  challenges: Map<string, { userId: number; phone: string }>
  // The requests' bodies and OutletId headers, in order.
  writes: { path: string; body: Record<string, unknown>; outletId: string }[]
}

export const VerificationCode = '123456'

export function mcpData(): McpData {
  return {
    publicAccess: null,
    users: [
      {
        userId: 21,
        username: 'ann',
        fullName: 'Ann Okafor',
        canAddNumbers: true,
        numbers: [
          { integrationId: 'int-0000-aaaa-bbbb', outletId: 5, isActive: true, displayPhoneNumber: '+234 803 000 0021', maskedPhoneNumber: '', scope: 'sales.read reports.read', allowedOutletIds: [] },
        ],
      },
    ],
    challenges: new Map(),
    writes: [],
  }
}

const user = (data: McpData, id: string) => data.users.find((entry) => String(entry.userId) === id)

export const mcpRoutes: FakeRoute<McpData>[] = [
  { method: 'GET', path: '/mcp/access/public', answer: (data) => envelope(data.publicAccess) },
  {
    method: 'PUT',
    path: '/mcp/access/public',
    answer: (data, { body }) => {
      data.publicAccess = { ...body, maskedDisplayPhoneNumber: typeof body.displayPhoneNumber === 'string' && body.displayPhoneNumber !== '' ? `•••${body.displayPhoneNumber.slice(-4)}` : data.publicAccess?.maskedDisplayPhoneNumber ?? '', scope: (body.capabilities as string[]).join(' ') }
      return envelope(true)
    },
  },
  { method: 'GET', path: '/mcp/access/internal/users', answer: (data) => envelope(data.users) },
  { method: 'GET', path: '/mcp/access/internal/me', answer: (data) => envelope(data.users[0] ?? null) },
  {
    method: 'PUT',
    path: '/mcp/access/internal/users/:id',
    answer: (data, { params, body, header, path }) => {
      const found = user(data, params.id)
      if (!found) return problem(404, 'User not found')
      data.writes.push({ path, body, outletId: header('outletid') })
      found.canAddNumbers = body.canAddNumbers === true
      return envelope(true)
    },
  },
  {
    method: 'POST',
    path: '/mcp/access/internal/users/:id/numbers/start',
    answer: (data, { params, body, header, path }) => {
      data.writes.push({ path, body, outletId: header('outletid') })
      const challengeId = `challenge-${String(data.challenges.size + 1)}`
      data.challenges.set(challengeId, { userId: Number(params.id), phone: String(body.phone) })
      return envelope({ challengeId })
    },
  },
  {
    method: 'POST',
    path: '/mcp/access/internal/users/:id/numbers/complete',
    answer: (data, { params, body, header, path }) => {
      data.writes.push({ path, body, outletId: header('outletid') })
      const challenge = data.challenges.get(String(body.challengeId))
      const found = user(data, params.id)
      if (!challenge || !found || body.code !== VerificationCode) return problem(400, 'The code is not correct.')
      found.numbers.push({ integrationId: `int-${String(body.challengeId)}`, outletId: Number(header('outletid')), isActive: true, displayPhoneNumber: challenge.phone, maskedPhoneNumber: '', scope: 'sales.read', allowedOutletIds: [] })
      return envelope(true)
    },
  },
  {
    method: 'PUT',
    path: '/mcp/access/internal/:integrationId',
    answer: (data, { params, body, header, path }) => {
      data.writes.push({ path, body, outletId: header('outletid') })
      const number = data.users.flatMap((entry) => entry.numbers).find((entry) => entry.integrationId === params.integrationId)
      if (!number) return problem(404, 'Number not found')
      number.isActive = body.status === 1
      return envelope(true)
    },
  },
]
