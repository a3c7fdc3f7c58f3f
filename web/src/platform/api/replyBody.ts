import { ApiError } from './apiError.ts'
import { rebuildRows } from './compressedRows.ts'
import { extractedErrors } from './failedReply.ts'

export interface Envelope<T = unknown> {
  success: boolean
  data: T
  message?: string
  errors?: unknown
  timestamp?: string
  wasCompressed: boolean
}

type Body = Record<string, unknown>

function unwrap(body: Body | null): Envelope {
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

function asBody(value: unknown): Body | null {
  return typeof value === 'object' && value !== null && !Array.isArray(value) ? (value as Body) : null
}

function unreadableJson(status: number): ApiError {
  return new ApiError(
    { title: 'Failed to parse server response', status },
    { kind: 'malformed', errors: ['Invalid JSON response from server'] },
  )
}

// A 2xx reply taken whole; an empty body is null.
export async function jsonOf(response: Response): Promise<unknown> {
  const text = await response.text()
  if (text === '') return null
  try {
    return JSON.parse(text) as unknown
  } catch {
    throw unreadableJson(response.status)
  }
}

// A 2xx reply in the service's envelope: a refused operation is an error.
export async function envelopeOf(response: Response): Promise<Envelope> {
  const text = await response.text()
  let body: Body | null = null
  if (text !== '') {
    try {
      body = asBody(JSON.parse(text))
    } catch {
      throw unreadableJson(response.status)
    }
  }
  const envelope = unwrap(body)
  if (!envelope.success) {
    throw new ApiError(
      { title: envelope.message || 'Operation failed', status: response.status, errors: envelope.errors },
      { errors: extractedErrors({ ...envelope }), response: envelope },
    )
  }
  return envelope
}

// A 2xx reply read as the older services read it: JSON gives its `data` when
// that is truthy, else the whole body; any other content type gives the text.
export async function bodyOf(response: Response, label: string): Promise<unknown> {
  if (!(response.headers.get('Content-Type') ?? '').includes('application/json')) return response.text()
  try {
    const body: unknown = await response.json()
    const data = asBody(body)?.data
    return data ? data : body
  } catch (error) {
    console.error(`Network/Parse Error [${label}]:`, error)
    const unreadable = new ApiError(
      {
        type: 'about:blank',
        title: 'Network Error',
        status: 0,
        detail: (error instanceof Error && error.message) || `Network error occurred during ${label}`,
        instance: response.url || 'unknown',
      },
      { kind: 'malformed' },
    )
    unreadable.category = 'NETWORK'
    unreadable.isRetryable = true
    throw unreadable
  }
}
