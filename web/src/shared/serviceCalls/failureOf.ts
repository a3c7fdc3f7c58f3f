import { saysSomething } from '../../platform/api/apiError.ts'

// What a failed call of the client tells: its status, the parsed reply and
// how it failed, read without depending on the error's class.

export interface CallFailure {
  status: number
  body: Record<string, unknown> | null
  // The client's own kind where it names one ("network", "timeout", "malformed", "rejected").
  kind: string | null
}

const isRecord = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value) && !(value instanceof Response)

export function failureOf(error: unknown): CallFailure {
  if (!isRecord(error) && !(error instanceof Error)) return { status: 0, body: null, kind: null }
  const fields = error as { status?: unknown; response?: unknown; kind?: unknown }
  const status = typeof fields.status === 'number' ? fields.status : 0
  return { status, body: isRecord(fields.response) ? fields.response : null, kind: typeof fields.kind === 'string' ? fields.kind : null }
}

// The service's own words for a refusal: the first element of `errors` with a
// message, else the title, else the message; a bare status word ("Bad Request")
// is no reason, so the caller's text stands in for it.
export function refusalText(body: Record<string, unknown> | null): string | null {
  if (!body) return null
  const first: unknown = Array.isArray(body.errors) ? body.errors[0] : undefined
  return [isRecord(first) ? first.message : undefined, body.title, body.message].find(saysSomething) ?? null
}
