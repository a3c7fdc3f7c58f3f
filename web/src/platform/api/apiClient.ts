import { settings } from '../config/settings.ts'
import { ConnectionMonitor } from '../connection/connectionMonitor.ts'
import { createOperationId } from '../telemetry/operationId.ts'
import { VersionService } from '../version/versionService.ts'
import { getClientHeaders } from '../version/versionState.ts'
import { ApiError } from './apiError.ts'
import { failedReply, type FailureText } from './failedReply.ts'
import { bodyOf, envelopeOf, jsonOf, type Envelope } from './replyBody.ts'
import { identityHeaders, storedAccessToken } from './requestIdentity.ts'

export type { Envelope } from './replyBody.ts'

export interface ApiRequestOptions extends Omit<RequestInit, 'method' | 'body' | 'headers'> {
  operationId?: string
  // The caller's headers win over every group the client adds.
  headers?: Record<string, string>
  signal?: AbortSignal
  // No answer within this time is a failure of kind "timeout" with status 0.
  timeoutMs?: number
  // Names the operation in failures; a labelled call writes "API Error [label]:"
  // and restarts set-up on the four set-up codes.
  label?: string
  // "envelope": the service's envelope, a refused operation an error.
  // "body": the JSON's `data` when truthy, else the body; other types as text.
  // "json": the whole JSON body as it came (null when empty).
  reply?: 'envelope' | 'body' | 'json'
  // "none" leaves out Content-Type and Accept (a call with the client headers only).
  content?: 'json' | 'none'
  // The identity headers: with the outlet, without it, or none.
  identity?: 'outlet' | 'without-outlet' | 'none'
  // "stored": the stored access token as a bearer token, unchecked.
  authorization?: 'stored' | 'none'
  // "caller": only the caller's own headers, for a public call that must name nothing else.
  headerSet?: 'client' | 'caller'
  failure?: FailureText
  restartSetup?: boolean
  // Sees the reply before it is read (diagnostics).
  onResponse?: (response: Response) => void
}

export const TimeoutText = 'The service did not answer in time. Please check your connection and try again.'
export const NetworkErrorText = 'Network error: Unable to connect to server'

function identityOf(choice: ApiRequestOptions['identity']): Record<string, string> {
  if (choice === 'none') return {}
  return identityHeaders(choice !== 'without-outlet')
}

const JsonContent = { 'Content-Type': 'application/json', Accept: 'application/json' }
// The browser writes a form's Content-Type itself, with the part boundary.
const FormContent = { Accept: 'application/json' }

function contentHeaders(content: ApiRequestOptions['content'], body: unknown): Record<string, string> {
  if (content === 'none') return {}
  return body instanceof FormData ? FormContent : JsonContent
}

function headersFor(operationId: string, options: ApiRequestOptions, body: unknown): Record<string, string> {
  if (options.headerSet === 'caller') return { ...options.headers }
  const token = options.authorization === 'none' ? null : storedAccessToken()
  return {
    ...contentHeaders(options.content, body),
    ...getClientHeaders(),
    ...identityOf(options.identity),
    ...(token ? { Authorization: `Bearer ${token}` } : {}),
    'X-Correlation-Id': operationId,
    ...options.headers,
  }
}

interface Deadline {
  signal: AbortSignal | undefined
  timedOut: () => boolean
  clear: () => void
}

function deadlineOf(signal: AbortSignal | undefined, timeoutMs: number | undefined): Deadline {
  if (timeoutMs === undefined) return { signal, timedOut: () => false, clear: () => undefined }
  const controller = new AbortController()
  let expired = false
  const timer = setTimeout(() => {
    expired = true
    controller.abort()
  }, timeoutMs)
  const forward = (): void => {
    controller.abort(signal?.reason)
  }
  if (signal?.aborted) forward()
  else signal?.addEventListener('abort', forward, { once: true })
  return {
    signal: controller.signal,
    timedOut: () => expired,
    clear: () => {
      clearTimeout(timer)
    },
  }
}

function transportFailure(error: unknown, deadline: Deadline, signal: AbortSignal | undefined): unknown {
  if (error instanceof ApiError) return error
  if (signal?.aborted) return error
  if (deadline.timedOut()) return new ApiError({ title: TimeoutText, status: 0 }, { kind: 'timeout', errors: [TimeoutText] })
  if (error instanceof TypeError && error.message.toLowerCase().includes('fetch')) {
    return new ApiError(
      { title: NetworkErrorText, status: 0, detail: error.message },
      { kind: 'network', errors: ['Please check your internet connection'] },
    )
  }
  const message = (error instanceof Error && error.message) || 'An unexpected error occurred'
  return new ApiError({ title: message, status: 0 }, { kind: 'network', errors: [message] })
}

// Sends one request and reads its answer while the deadline holds.
async function exchange<T>(
  method: string,
  path: string,
  body: unknown,
  options: ApiRequestOptions,
  read: (response: Response, reply: ApiRequestOptions['reply'], label: string) => Promise<T>,
): Promise<T> {
  const { operationId: given, headers, timeoutMs, label: named, reply, identity, authorization, content, headerSet, failure, restartSetup, onResponse, signal, ...init } = options
  const label = named ?? 'API request'
  const operationId = given ?? createOperationId('http')
  const deadline = deadlineOf(signal, timeoutMs)
  let answered = false
  try {
    const response = await fetch(`${settings.apiBaseUrl}${path}`, {
      credentials: 'include',
      ...init,
      method,
      signal: deadline.signal,
      headers: headersFor(operationId, { headers, identity, authorization, content, headerSet }, body),
      ...(body === undefined ? {} : { body: body instanceof FormData ? body : JSON.stringify(body) }),
    })
    answered = true
    ConnectionMonitor.serviceAnswered()
    VersionService.updateFromResponseHeaders(response.headers)
    onResponse?.(response)
    if (!response.ok) {
      throw await failedReply(response, { label, failure, asHandled: named !== undefined && restartSetup !== false })
    }
    return await read(response, reply, label)
  } catch (error) {
    const failure = transportFailure(error, deadline, signal)
    if (!answered && failure instanceof ApiError && (failure.kind === 'network' || failure.kind === 'timeout')) ConnectionMonitor.serviceUnreachable()
    throw failure
  } finally {
    deadline.clear()
  }
}

function request(method: string, path: string, body: unknown, options: ApiRequestOptions = {}): Promise<Envelope> {
  return exchange(method, path, body, options, async (response, reply, label) => {
    if (reply === 'body') return { success: true, data: await bodyOf(response, label), wasCompressed: false }
    if (reply === 'json') return { success: true, data: await jsonOf(response), wasCompressed: false }
    return envelopeOf(response)
  })
}

// The one client of the business service.
export const ApiClient = {
  get: (path: string, options?: ApiRequestOptions) => request('GET', path, undefined, options),
  // A FormData body goes as a multipart form; any other body as JSON.
  post: (path: string, body?: unknown, options?: ApiRequestOptions) => request('POST', path, body, options),
  put: (path: string, body?: unknown, options?: ApiRequestOptions) => request('PUT', path, body, options),
  patch: (path: string, body?: unknown, options?: ApiRequestOptions) => request('PATCH', path, body, options),
  delete: (path: string, options?: ApiRequestOptions) => request('DELETE', path, undefined, options),
  // A 2xx reply left unread, for a streamed answer; the time-out covers the
  // wait for its headers.
  open: (method: string, path: string, body?: unknown, options: ApiRequestOptions = {}): Promise<Response> =>
    exchange(method, path, body, options, (response) => Promise.resolve(response)),
} as const
