import type { FakeAnswer, FakeRequest, FakeRoute } from '../../test/fakeRoute.ts'

// The host support endpoints of the fake business service, with a maintenance
// job that streams its events.
export const HostPassword = 'journey-host-secret'
const HostToken = 'journey-host-token'

const job = (status: string, message: string) => ({
  id: 'job-1',
  operation: 'reset-views',
  status,
  message,
  environment: 'journey',
  createdAt: '2026-12-15T10:00:00Z',
  startedAt: '2026-12-15T10:00:01Z',
})

const event = (name: string, data: unknown): string => `event: ${name}\ndata: ${JSON.stringify(data)}\n\n`

// Every call but the sign-in needs the session's token.
const signedIn =
  (answer: (request: FakeRequest) => FakeAnswer) =>
  (_state: unknown, request: FakeRequest): FakeAnswer =>
    request.header('authorization') === `Bearer ${HostToken}` ? answer(request) : { status: 401, body: { message: 'Support session expired.' } }

export const supportRoutes: FakeRoute<unknown>[] = [
  {
    method: 'POST',
    path: '/host-support/session',
    answer: (_state, { body }) => {
      if (body.password !== HostPassword) return { status: 401, body: { message: 'Invalid host password.' } }
      return {
        status: 200,
        body: { accessToken: HostToken, businessId: body.businessId, businessName: 'Journey Shop', expiresAt: new Date(Date.now() + 900_000).toISOString() },
      }
    },
  },
  {
    method: 'GET',
    path: '/host-support/info',
    answer: signedIn(() => ({
      status: 200,
      body: { environment: 'journey', version: '2.1.0', currentVersion: '2.1.0', manifestHash: 'm1', scripts: [{ version: '2.0.0' }, { version: '2.1.0' }], pendingScripts: [] },
    })),
  },
  {
    method: 'GET',
    path: '/host-support/scripts/:version',
    answer: signedIn(({ params }) => ({ status: 200, body: { name: `${params.version}.sql`, sha256: 'ab12', content: 'SELECT 1;', manifestHash: 'm1' } })),
  },
  { method: 'GET', path: '/host-support/jobs', answer: signedIn(() => ({ status: 200, body: [] })) },
  {
    method: 'POST',
    path: '/host-support/jobs',
    answer: signedIn(() => ({
      status: 200,
      events: [event('Progress', job('running', 'Recreating views')), event('Completed', job('completed', 'Views recreated'))],
    })),
  },
]
