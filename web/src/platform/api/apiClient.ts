import { settings } from '../config/settings.ts'
import { createOperationId } from '../telemetry/operationId.ts'
import { VersionService } from '../version/versionService.ts'
import { getClientHeaders } from '../version/versionState.ts'
import { ApiEnvelopeError } from './apiError.ts'
import { rebuildRows } from './compressedRows.ts'
import { flattenErrors } from './flattenErrors.ts'
import { identityHeaders, storedAccessToken } from './requestIdentity.ts'

export interface Envelope<T = unknown> {
  success: boolean
  data: T
  message?: string
  errors?: unknown
  timestamp?: string
  wasCompressed: boolean
}

export type ApiRequestOptions = RequestInit & { operationId?: string; headers?: Record<string, string> }

interface ReplyBody {
  success?: unknown
  data?: unknown
  message?: unknown
  errors?: unknown
  timestamp?: unknown
  isCompressed?: unknown
  fields?: unknown
  title?: unknown
  detail?: unknown
}

function extractedErrors(body: ReplyBody | null): string[] {
  if (!body) return ['Unknown error occurred']
  const flattened = flattenErrors(body.errors)
  if (flattened.length > 0) return flattened
  const first = [body.detail, body.title, body.message].find((value) => typeof value === 'string' && value !== '')
  return [typeof first === 'string' ? first : 'An error occurred']
}

function unwrap(body: ReplyBody | null): Envelope {
  if (!body) {
    return {
      success: false,
      data: null,
      message: 'No response received',
      errors: ['No response from server'],
      timestamp: new Date().toISOString(),
      wasCompressed: false,
    }
  }
  const wasCompressed = body.isCompressed === true
  return {
    success: body.success === true,
    data: wasCompressed ? rebuildRows(body.fields, body.data) : body.data,
    message: typeof body.message === 'string' ? body.message : undefined,
    errors: body.errors,
    timestamp: typeof body.timestamp === 'string' ? body.timestamp : undefined,
    wasCompressed,
  }
}

async function parseBody(response: Response): Promise<{ parsed: true; body: ReplyBody | null } | { parsed: false }> {
  const text = await response.text()
  if (text === '') return { parsed: true, body: null }
  try {
    return { parsed: true, body: JSON.parse(text) as ReplyBody | null }
  } catch {
    return { parsed: false }
  }
}

function headersFor(operationId: string, own: Record<string, string> | undefined): Record<string, string> {
  const token = storedAccessToken()
  return {
    'Content-Type': 'application/json',
    Accept: 'application/json',
    ...getClientHeaders(),
    ...identityHeaders(true),
    ...(token ? { Authorization: `Bearer ${token}` } : {}),
    'X-Correlation-Id': operationId,
    ...own,
  }
}

async function send(method: string, path: string, body: unknown, options: ApiRequestOptions = {}): Promise<Envelope> {
  const { operationId: given, headers, ...rest } = options
  const operationId = given ?? createOperationId('http')
  const response = await fetch(`${settings.apiBaseUrl}${path}`, {
    credentials: 'include',
    ...rest,
    method,
    headers: headersFor(operationId, headers),
    ...(body === undefined ? {} : { body: JSON.stringify(body) }),
  })
  VersionService.updateFromResponseHeaders(response.headers)
  const read = await parseBody(response)
  if (!read.parsed) {
    if (response.ok) {
      throw new ApiEnvelopeError('Failed to parse server response', response.status, ['Invalid JSON response from server'])
    }
  }
  const replyBody = read.parsed ? read.body : { title: response.statusText || 'Request failed', status: response.status }
  if (!response.ok) {
    const title = typeof replyBody?.title === 'string' && replyBody.title !== '' ? replyBody.title : 'Request failed'
    throw new ApiEnvelopeError(title, response.status, extractedErrors(replyBody), replyBody)
  }
  const envelope = unwrap(replyBody)
  if (!envelope.success) {
    throw new ApiEnvelopeError(envelope.message || 'Operation failed', response.status, extractedErrors(envelope), envelope)
  }
  return envelope
}

async function request(method: string, path: string, body: unknown, options?: ApiRequestOptions): Promise<Envelope> {
  try {
    return await send(method, path, body, options)
  } catch (error) {
    if (error instanceof ApiEnvelopeError) throw error
    if (error instanceof TypeError && error.message.toLowerCase().includes('fetch')) {
      throw new ApiEnvelopeError('Network error: Unable to connect to server', 0, ['Please check your internet connection'])
    }
    const message = (error instanceof Error && error.message) || 'An unexpected error occurred'
    throw new ApiEnvelopeError(message, 0, [message])
  }
}

export const ApiClient = {
  get: (path: string, options?: ApiRequestOptions) => request('GET', path, undefined, options),
  post: (path: string, body?: unknown, options?: ApiRequestOptions) => request('POST', path, body, options),
  put: (path: string, body?: unknown, options?: ApiRequestOptions) => request('PUT', path, body, options),
  patch: (path: string, body?: unknown, options?: ApiRequestOptions) => request('PATCH', path, body, options),
  delete: (path: string, options?: ApiRequestOptions) => request('DELETE', path, undefined, options),
} as const
