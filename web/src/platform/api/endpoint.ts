import type { QueryKey } from '@tanstack/react-query'
import type { z } from 'zod'
import { signedIn } from '../auth/signedIn.ts'
import { ApiClient, type ApiRequestOptions, type Envelope } from './apiClient.ts'
import { fileOf, streamOf } from './fileReply.ts'
import { readReply } from './readReply.ts'

export type WriteMethod = 'POST' | 'PUT' | 'PATCH' | 'DELETE'
export type Method = 'GET' | WriteMethod
export type Read = 'body' | 'json' | 'envelope' | 'stamped' | 'data-or-envelope' | 'file' | 'stream'

// How a write is made safe against a reply that never comes: the body member
// the service knows a repeat by (`key`); else a read that shows whether it
// landed (`readBack`, the label of that read); else `plain`, a write that
// creates or moves no money, stock or document, so sending it twice does no harm.
export type WriteSafety = { key: 'uniqueReference' | 'requestId' } | { readBack: string } | 'plain'

// A read declares nothing; every write declares its safety.
type MethodSpec = { method: 'GET'; safety?: never } | { method: WriteMethod; safety: WriteSafety }

// What one operation of the business service is: its method, its path (fixed,
// or made from the call's parameters), the schema its reply is read through
// and the label that names it in failures.
export type EndpointSpec<Reply extends z.ZodType, Params> = MethodSpec & {
  path: string | ((params: Params) => string)
  reply: Reply
  label: string
  // How the reply is unwrapped before the schema reads it (see ApiClient), and
  // two readings of the envelope: 'stamped' gives `{ data, timestamp }` (the
  // service's time of the data, null when it sends none), 'data-or-envelope'
  // its data, else the whole envelope; 'file' a file as it came (`FileReply`:
  // its bytes, name and type), 'stream' a streamed reply left unread (`StreamReply`).
  read?: Read
  // A call that must not name the outlet.
  withoutOutlet?: boolean
  // 'signed-in' (the default): the token checked, an expired one signs out.
  // 'stored-session': the till's calls that go on while it may be offline; the
  // stored token is sent unchecked, so an expired one is the service's to
  // refuse and never signs the cashier out in the middle of selling.
  // 'public': a call anyone may make, signed in or not.
  // 'signed-out': as this device before anyone signs in: its identity with
  // the outlet, no token (the sign-in itself).
  // 'anonymous': as no one: the client headers only, no identity or token
  // (the release check, the health probe, and the set-up's calls, whose
  // identity their own headers name before it is stored).
  // 'own-session': a console with a session of its own, whose token the call's
  // headers carry; no business identity, no stored token, no cookies.
  access?: 'signed-in' | 'stored-session' | 'public' | 'own-session' | 'signed-out' | 'anonymous'
  // Fixed choices of the client for every call (a refusal's text, a time-out,
  // a reply never taken from the browser's cache, no content headers).
  options?: Pick<ApiRequestOptions, 'failure' | 'timeoutMs' | 'restartSetup' | 'cache' | 'content'>
}

// One call's own parts: the path's parameters, a body for a write, and what
// may stop it.
export interface CallParts {
  body?: unknown
  signal?: AbortSignal
  timeoutMs?: number
  // Over the signed-in user's headers: the outlet a record belongs to.
  headers?: Record<string, string>
  // The correlation id the service logs the call under, where the caller logs it too.
  operationId?: string
  // Sees the reply before it is read (diagnostics).
  onResponse?: (response: Response) => void
}

type Input<Params> = [Params] extends [undefined] ? [parts?: CallParts] : [parts: CallParts & { params: Params }]

export interface EndpointQuery<Data> {
  queryKey: QueryKey
  queryFn: (context: { signal: AbortSignal }) => Promise<Data>
}

export interface Endpoint<Reply extends z.ZodType, Params> {
  (...input: Input<Params>): Promise<z.output<Reply>>
  readonly label: string
  // The query options of a read: its key and a query function that stops with the query.
  query: (queryKey: QueryKey, ...input: Input<Params>) => EndpointQuery<z.output<Reply>>
}

// What a write declares of itself: how a repeat after no answer is made safe.
export interface DeclaredWrite {
  readonly label: string
  readonly safety: WriteSafety
}

export type WriteEndpoint<Reply extends z.ZodType, Params> = Endpoint<Reply, Params> & DeclaredWrite

const Senders: Record<Method, (path: string, body: unknown, options: ApiRequestOptions) => Promise<Envelope>> = {
  GET: (path, _body, options) => ApiClient.get(path, options),
  DELETE: (path, _body, options) => ApiClient.delete(path, options),
  POST: ApiClient.post,
  PUT: ApiClient.put,
  PATCH: ApiClient.patch,
}

// How a reply is taken before its schema reads it.
type Reader = (method: Method, path: string, body: unknown, options: ApiRequestOptions) => Promise<unknown>

const unwrapped =
  (reply: ApiRequestOptions['reply'], value: (envelope: Envelope) => unknown): Reader =>
  async (method, path, body, options) =>
    value(await Senders[method](path, body, { ...options, reply }))

const Readers: Record<Read, Reader> = {
  body: unwrapped('body', (envelope) => envelope.data),
  json: unwrapped('json', (envelope) => envelope.data),
  envelope: unwrapped('envelope', (envelope) => envelope.data),
  stamped: unwrapped('envelope', (envelope) => ({ data: envelope.data, timestamp: envelope.timestamp ?? null })),
  'data-or-envelope': unwrapped('envelope', (envelope) => envelope.data ?? envelope),
  file: async (method, path, body, options) => fileOf(await ApiClient.open(method, path, body, { content: 'none', ...options })),
  stream: async (method, path, body, options) => streamOf(await ApiClient.open(method, path, body, options)),
}

// Who makes the call. A public one names only the call's own headers and sends
// no cookies: no bearer, no device or outlet, no sign-out on an expired token;
// and a refusal never restarts this device's set-up, since the call is about
// another business.
function caller(access: EndpointSpec<z.ZodType, unknown>['access'], withOutlet: boolean, headers: Record<string, string> | undefined): ApiRequestOptions {
  if (access === 'public') return { headerSet: 'caller', credentials: 'omit', restartSetup: false, headers: { ...headers } }
  if (access === 'own-session') return { identity: 'none', authorization: 'none', credentials: 'omit', headers: { ...headers } }
  if (access === 'anonymous') return { identity: 'none', authorization: 'none', headers: { ...headers } }
  if (access === 'signed-out') return { identity: 'outlet', authorization: 'none', headers: { ...headers } }
  if (access === 'stored-session') return { identity: withOutlet ? 'outlet' : 'without-outlet', authorization: 'stored', headers: { ...headers } }
  const user = signedIn(withOutlet)
  return { ...user, headers: { ...user.headers, ...headers } }
}

export interface DeclaredEndpoint {
  method: Method
  // The fixed path; null for one made from the call's parameters.
  path: string | null
  label: string
  safety: WriteSafety | null
}

// Every endpoint made so far, reads and writes, as declared.
export const declaredEndpoints: DeclaredEndpoint[] = []

const pathOf = <Params,>(path: EndpointSpec<z.ZodType, Params>['path'], parts: CallParts | undefined): string =>
  typeof path === 'string' ? path : path((parts as { params: Params }).params)

// The one way a service module calls the business service: a signed-in (or a
// public) call whose reply is read through its schema, so a reply of another shape fails at
// the call that received it, never further on.
export function endpoint<Reply extends z.ZodType, Params = undefined>(spec: EndpointSpec<Reply, Params> & { method: WriteMethod }): WriteEndpoint<Reply, Params>
export function endpoint<Reply extends z.ZodType, Params = undefined>(spec: EndpointSpec<Reply, Params>): Endpoint<Reply, Params>
export function endpoint<Reply extends z.ZodType, Params = undefined>(spec: EndpointSpec<Reply, Params>): Endpoint<Reply, Params> {
  const { method, path, reply, label, read = 'body', withoutOutlet = false, access = 'signed-in', options } = spec
  declaredEndpoints.push({ method, path: typeof path === 'string' ? path : null, label, safety: spec.safety ?? null })
  const send = async (parts?: CallParts): Promise<z.output<Reply>> => {
    const request: ApiRequestOptions = { ...options, ...caller(access, !withoutOutlet, parts?.headers), label, signal: parts?.signal }
    if (parts?.timeoutMs !== undefined) request.timeoutMs = parts.timeoutMs
    if (parts?.operationId !== undefined) request.operationId = parts.operationId
    if (parts?.onResponse !== undefined) request.onResponse = parts.onResponse
    return readReply(reply, await Readers[read](method, pathOf(path, parts), parts?.body, request), label)
  }
  const call = ((...input: Input<Params>) => send(input[0])) as Endpoint<Reply, Params>
  Object.defineProperty(call, 'label', { value: label })
  if (spec.safety !== undefined) Object.defineProperty(call, 'safety', { value: spec.safety })
  call.query = (queryKey, ...input) => ({ queryKey, queryFn: ({ signal }) => send({ ...input[0], signal }) })
  return call
}
