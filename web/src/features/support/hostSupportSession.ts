import { ApiClient, type ApiRequestOptions } from '../../platform/api/apiClient.ts'
import { ApiError } from '../../platform/api/apiError.ts'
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

// The console's own session: its bearer token and no business identity.
function supportCall(accept: string, token: string | null, withDetail: boolean, signal: AbortSignal | undefined): ApiRequestOptions {
  return {
    signal,
    credentials: 'omit',
    cache: 'no-store',
    identity: 'none',
    authorization: 'none',
    headers: { Accept: accept, 'Content-Type': 'application/json', ...(token ? { Authorization: `Bearer ${token}` } : {}) },
    failure: (status, body) => failureText(body ?? null, status, withDetail),
  }
}

function refused(error: unknown): unknown {
  if (error instanceof ApiError && (error.status === 401 || error.status === 403)) clear()
  return error
}

interface RequestOptions {
  method?: string
  body?: unknown
  signal?: AbortSignal
}

async function request(path: string, { method = 'GET', body, signal }: RequestOptions = {}, authenticated = true): Promise<unknown> {
  const held = authenticated ? getSession() : null
  if (authenticated && !held) throw new Error(Texts.expired)
  const started = generation
  const stillHeld = (): void => {
    if (authenticated && (generation !== started || !getSession())) throw new Error(Texts.changed)
  }
  const response = await ApiClient.open(method, `/host-support${path}`, body, supportCall('application/json', held?.accessToken ?? null, true, signal)).catch(
    (error: unknown) => {
      stillHeld()
      throw refused(error)
    },
  )
  stillHeld()
  const reply = await readJson(response)
  stillHeld()
  return reply
}

// An unreadable body counts as none.
async function readJson(response: Response): Promise<unknown> {
  try {
    return (await response.json()) as unknown
  } catch {
    return null
  }
}

async function signIn(password: string, signal?: AbortSignal): Promise<HostSession> {
  clear()
  const businessId = currentBusiness()
  if (businessId === '') throw new Error(Texts.noBusiness)
  const started = generation
  const answer = await request('/session', { method: 'POST', body: { businessId, password }, signal }, false)
  if (generation !== started || currentBusiness() !== businessId || signal?.aborted) throw new Error(Texts.contextChanged)
  const reply = readReply(SessionReply, answer, 'Support sign-in')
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
    const response = await ApiClient.open('POST', '/host-support/jobs', job, supportCall('text/event-stream', held.accessToken, false, own.signal)).catch(
      (error: unknown) => {
        throw refused(error)
      },
    )
    if (!(response.headers.get('Content-Type') ?? '').startsWith('text/event-stream') || !response.body) throw new Error(Texts.noStream)
    reader = response.body.getReader()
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
  request,
  info: async (signal?: AbortSignal) => readReply(DatabaseInfoReply, await request('/info', { signal }), 'Database information'),
  script: async (version: string, signal?: AbortSignal) =>
    readReply(ScriptReply, await request(`/scripts/${encodeURIComponent(version)}`, { signal }), 'Script preview'),
  jobs: async (signal?: AbortSignal) => readReply(JobList, await request('/jobs', { signal }), 'Recent jobs'),
  start,
} as const
