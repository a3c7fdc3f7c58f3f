import { TelemetryLogger } from '../telemetry/telemetryLogger.ts'
import { ApiError, saysSomething } from './apiError.ts'
import { flattenErrors } from './flattenErrors.ts'
import { rawTextOf, transportFailureOf, type TransportFailure } from './transportFailure.ts'

export const DefaultErrorText = 'An error occurred. Please try again.'

// Our words where a screen names no text of its own for a failure of the connection or of the reply.
export const TransportTexts: Readonly<Record<TransportFailure, string>> = {
  unreachable: 'The business service could not be reached. Please check your connection and try again.',
  'unexpected-reply': 'The business service answered something unexpected. Please try again.',
}

interface Describable {
  validationErrors?: unknown
  problemDetails?: { errors?: unknown }
  response?: { errors?: unknown } | null
  getUserMessage?: () => string
  errors?: unknown
  message?: unknown
}

// An empty list counts as absent: every ApiError carries one.
function firstPresent(...values: unknown[]): unknown {
  return values.find((value) => value !== undefined && value !== null && !(Array.isArray(value) && value.length === 0))
}

// The raw words still reach the logs, once for each failure however often it is shown.
const reported = new WeakSet()

function report(error: object, kind: TransportFailure): void {
  if (reported.has(error)) return
  reported.add(error)
  TelemetryLogger.warning('ui.error.transport', 'A failure of the connection or the reply was shown in plain words', { kind, raw: rawTextOf(error) })
}

// One line of text for the user from any failure: the service's own words
// when it sent some, else the screen's text; never a status word. A failure of
// the network or an unreadable reply gives the screen's text, else our sentence.
export function describeError(error: unknown, fallback?: string): string {
  const otherwise = fallback ?? DefaultErrorText
  if (error === null || error === undefined || error === '') return otherwise
  if (typeof error === 'string') return error
  if (typeof error !== 'object') return otherwise
  const transport = transportFailureOf(error)
  if (transport !== null) {
    report(error, transport)
    return fallback ?? TransportTexts[transport]
  }
  const e = error as Describable
  const texts = flattenErrors(firstPresent(e.validationErrors, e.problemDetails?.errors, e.response?.errors))
  if (texts.length > 0) return texts.join(' ')
  if (error instanceof ApiError) return error.serviceText ?? otherwise
  if (typeof e.getUserMessage === 'function') return e.getUserMessage()
  if (Array.isArray(e.errors) && saysSomething(e.errors[0])) return e.errors[0]
  const message = typeof e.message === 'string' ? e.message : ''
  if (saysSomething(message) && !/^(\{|\[|HTTP )/.test(message)) return message
  return otherwise
}
