import type { QueryKey } from '@tanstack/react-query'
import type { z } from 'zod'
import { signedIn } from '../auth/signedIn.ts'
import { ApiClient, type ApiRequestOptions, type Envelope } from './apiClient.ts'
import { readReply } from './readReply.ts'

export type Method = 'GET' | 'POST' | 'PUT' | 'PATCH' | 'DELETE'

// What one operation of the business service is: its method, its path (fixed,
// or made from the call's parameters), the schema its reply is read through
// and the label that names it in failures.
export interface EndpointSpec<Reply extends z.ZodType, Params> {
  method: Method
  path: string | ((params: Params) => string)
  reply: Reply
  label: string
  // How the reply is unwrapped before the schema reads it (see ApiClient).
  read?: 'body' | 'json' | 'envelope'
  // A call that must not name the outlet.
  withoutOutlet?: boolean
  // Fixed choices of the client for every call (a refusal's text, a time-out).
  options?: Pick<ApiRequestOptions, 'failure' | 'timeoutMs' | 'restartSetup'>
}

// One call's own parts: the path's parameters, a body for a write, and what
// may stop it.
export interface CallParts {
  body?: unknown
  signal?: AbortSignal
  timeoutMs?: number
  // Over the signed-in user's headers: the outlet a record belongs to.
  headers?: Record<string, string>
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

const Senders: Record<Method, (path: string, body: unknown, options: ApiRequestOptions) => Promise<Envelope>> = {
  GET: (path, _body, options) => ApiClient.get(path, options),
  DELETE: (path, _body, options) => ApiClient.delete(path, options),
  POST: ApiClient.post,
  PUT: ApiClient.put,
  PATCH: ApiClient.patch,
}

const pathOf = <Params,>(path: EndpointSpec<z.ZodType, Params>['path'], parts: CallParts | undefined): string =>
  typeof path === 'string' ? path : path((parts as { params: Params }).params)

// The one way a service module calls the business service: a signed-in call
// whose reply is read through its schema, so a reply of another shape fails at
// the call that received it, never further on.
export function endpoint<Reply extends z.ZodType, Params = undefined>(spec: EndpointSpec<Reply, Params>): Endpoint<Reply, Params> {
  const { method, path, reply, label, read = 'body', withoutOutlet = false, options } = spec
  const send = async (parts?: CallParts): Promise<z.output<Reply>> => {
    const user = signedIn(!withoutOutlet)
    const request: ApiRequestOptions = { ...user, ...options, headers: { ...user.headers, ...parts?.headers }, reply: read, label, signal: parts?.signal }
    if (parts?.timeoutMs !== undefined) request.timeoutMs = parts.timeoutMs
    return readReply(reply, (await Senders[method](pathOf(path, parts), parts?.body, request)).data, label)
  }
  const call = ((...input: Input<Params>) => send(input[0])) as Endpoint<Reply, Params>
  Object.defineProperty(call, 'label', { value: label })
  call.query = (queryKey, ...input) => ({ queryKey, queryFn: ({ signal }) => send({ ...input[0], signal }) })
  return call
}
