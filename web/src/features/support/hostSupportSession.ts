import { ApiError } from '../../platform/api/apiError.ts'
import { endpoint, type CallParts } from '../../platform/api/endpoint.ts'
import { StreamReply } from '../../platform/api/fileReply.ts'
import type { FailureText } from '../../platform/api/failedReply.ts'
import { readReply } from '../../platform/api/readReply.ts'
import { getRequestTenant } from '../../platform/api/requestIdentity.ts'
import { createEventStreamParser } from './eventStream.ts'
import { DatabaseInfoReply, JobList, ScriptReply, SessionReply, StreamedJob, SupportFailure, type SupportJob } from './supportReaders.ts'

export interface HostSession {
  accessToken: string
  businessId: string
  businessName: string
  expiresAt: string
  context: string
}
export interface JobRequest {
  operation: string
  version: string | null
  expectedVersion: string
  manifestHash: string
  idempotencyKey: string
  reason: string
}

export const StreamIdleMs = 45_000
export const Texts = {
  noBusiness: 'Select a business before opening support.',
  contextChanged: 'Business context changed. Sign in again.',
  invalidSession: 'Support sign-in returned an invalid session.',
  expired: 'Support session expired. Sign in again.',
  changed: 'Support session changed. Sign in again.',
  tooMany: 'Too many sign-in attempts. Wait a few minutes before trying again.',
  noStream: 'Maintenance stream unavailable. Check recent jobs before another request.',
  streamChanged: 'Support session changed. Sign in again to check recent jobs.',
  uncertain: 'Maintenance outcome is uncertain. Reload recent jobs and verify database state before another repair.',
} as const

let session: HostSession | null = null
let generation = 0

function currentBusiness(): string {
  return getRequestTenant().businessId
}

function isFuture(text: unknown): boolean {
  const time = typeof text === 'string' ? Date.parse(text) : Number.NaN
  return Number.isFinite(time) && time > Date.now()
}

function clear(): void {
  session = null
  generation += 1
}

function getSession(): HostSession | null {
  if (session && (session.context !== currentBusiness() || !isFuture(session.expiresAt))) clear()
  return session
}

function failureText(body: unknown, status: number, withDetail: boolean): string {
  const reply = readReply(SupportFailure, body, 'Host support')
  if (reply.message) return reply.message
  if (withDetail && reply.detail) return reply.detail
  if (withDetail && status === 429) return Texts.tooMany
  return `Support request failed (${String(status)}).`
}

const failureOf =
  (withDetail: boolean): FailureText =>
  (status, body) =>
    failureText(body ?? null, status, withDetail)

// The console's own session: its bearer token and no business identity.
function headersOf(accept: string, token: string | null): Record<string, string> {
  return { Accept: accept, 'Content-Type': 'application/json', ...(token ? { Authorization: `Bearer ${token}` } : {}) }
}

function refused(error: unknown): unknown {
  if (error instanceof ApiError && (error.status === 401 || error.status === 403)) clear()
  return error
}

// Its calls are never cached, and a refusal never restarts this device's set-up.
const Console = { access: 'own-session', read: 'json', options: { cache: 'no-store', restartSetup: false, failure: failureOf(true) } } as const
const openSession = endpoint({ method: 'POST', safety: 'plain', path: '/host-support/session', reply: SessionReply, label: 'Support sign-in', ...Console })
const getInfo = endpoint({ method: 'GET', path: '/host-support/info', reply: DatabaseInfoReply, label: 'Database information', ...Console })
const getScript = endpoint({ method: 'GET', path: (version: string) => `/host-support/scripts/${encodeURIComponent(version)}`, reply: ScriptReply, label: 'Script preview', ...Console })
const getJobs = endpoint({ method: 'GET', path: '/host-support/jobs', reply: JobList, label: 'Recent jobs', ...Console })
// A job is never sent again: after no answer the operator reads the recent
// jobs and starts a new one with a new key.
// Its refusal names no detail, and its events come as a stream.
const startJob = endpoint({
  method: 'POST',
  safety: { readBack: getJobs.label },
  path: '/host-support/jobs',
  reply: StreamReply,
  label: 'Start Maintenance Job',
  ...Console,
  read: 'stream',
  options: { ...Console.options, failure: failureOf(false) },
})

// A call of the console, checked against the session it was made under.
async function request<Reply>(call: (parts: CallParts) => Promise<Reply>, { body, signal }: { body?: unknown; signal?: AbortSignal } = {}, authenticated = true): Promise<Reply> {
  const held = authenticated ? getSession() : null
  if (authenticated && !held) throw new Error(Texts.expired)
  const started = generation
  const stillHeld = (): void => {
    if (authenticated && (generation !== started || !getSession())) throw new Error(Texts.changed)
  }
  const reply = await call({ body, signal, headers: headersOf('application/json', held?.accessToken ?? null) }).catch((error: unknown) => {
    stillHeld()
    throw refused(error)
  })
  stillHeld()
  return reply
}

async function signIn(password: string, signal?: AbortSignal): Promise<HostSession> {
  clear()
  const businessId = currentBusiness()
  if (businessId === '') throw new Error(Texts.noBusiness)
  const started = generation
  // A reply that cannot be read holds no session either.
  const reply = await request(openSession, { body: { businessId, password }, signal }, false).catch((error: unknown) => {
    throw error instanceof ApiError && error.kind === 'malformed' ? new Error(Texts.invalidSession) : error
  })
  if (generation !== started || currentBusiness() !== businessId || signal?.aborted) throw new Error(Texts.contextChanged)
  const expiresAt = reply?.expiresAt
  if (!reply?.accessToken || !reply.businessId || expiresAt === undefined || !isFuture(expiresAt)) throw new Error(Texts.invalidSession)
  const opened: HostSession = { ...reply, accessToken: reply.accessToken, businessId: reply.businessId, expiresAt, context: businessId }
  session = opened
  return opened
}

// Follows a maintenance job's events until the service reports its outcome.
async function start(job: JobRequest, signal: AbortSignal | undefined, onEvent: (event: string, job: SupportJob) => void): Promise<SupportJob> {
  const held = getSession()
  if (!held) throw new Error(Texts.expired)
  const started = generation
  const own = new AbortController()
  const forward = (): void => {
    own.abort()
  }
  signal?.addEventListener('abort', forward)
  // A stream gone quiet is cut off, and its job's outcome is then unknown.
  const stream = { idle: false }
  const idleOut = (): void => {
    stream.idle = true
    own.abort()
  }
  let timer = setTimeout(idleOut, StreamIdleMs)
  const rearm = (): void => {
    clearTimeout(timer)
    timer = setTimeout(idleOut, StreamIdleMs)
  }
  let reader: ReadableStreamDefaultReader<Uint8Array> | null = null
  try {
    const stream = await startJob({ body: job, signal: own.signal, headers: headersOf('text/event-stream', held.accessToken) }).catch((error: unknown) => {
      throw refused(error)
    })
    if (!stream.type.startsWith('text/event-stream') || !stream.body) throw new Error(Texts.noStream)
    reader = stream.body.getReader()
    const decoder = new TextDecoder()
    const parse = createEventStreamParser()
    let last: SupportJob | null = null
    let known = false
    for (;;) {
      const { done, value } = await reader.read()
      if (done) break
      rearm()
      if (generation !== started || !getSession() || own.signal.aborted) throw new Error(Texts.streamChanged)
      for (const { event, data } of parse(decoder.decode(value, { stream: true }))) {
        if (data === '') continue
        last = readReply(StreamedJob, JSON.parse(data), 'Maintenance stream')
        onEvent(event, last)
        if (event === 'Completed' || event === 'Failed') known = true
      }
    }
    if (!known || !last) throw new Error(Texts.uncertain)
    return last
  } catch (error) {
    if (stream.idle) throw new Error(Texts.uncertain, { cause: error })
    throw error
  } finally {
    void reader?.cancel().catch(() => undefined)
    clearTimeout(timer)
    signal?.removeEventListener('abort', forward)
  }
}

export const HostSupportSession = {
  clear,
  getSession,
  signIn,
  info: (signal?: AbortSignal) => request(getInfo, { signal }),
  script: (version: string, signal?: AbortSignal) => request((parts) => getScript({ ...parts, params: version }), { signal }),
  jobs: (signal?: AbortSignal) => request(getJobs, { signal }),
  start,
} as const
