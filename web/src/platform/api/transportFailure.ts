import { MalformedReplyTitle } from './readReply.ts'

// Failures that are the network's or an unreadable reply's rather than the
// service's own words. Their messages come from the browser engine or the JSON
// parser ("Failed to fetch", "Unexpected token '<'…") and mean nothing to a user.
export type TransportFailure = 'unreachable' | 'unexpected-reply'

interface Inspectable {
  kind?: unknown
  name?: unknown
  status?: unknown
  message?: unknown
  title?: unknown
  detail?: unknown
  type?: unknown
  errorCode?: unknown
  errors?: unknown
  cause?: unknown
}

const ParseWords = /JSON|Unexpected token|Unexpected end|Unterminated|parse/i
const Markup = /^\s*</
const UnreadableReplyTexts = new Set(['Failed to parse server response', 'Invalid JSON response from server'])
const ReadFailureTitle = 'Response Read Error'
const StatusDetailMarker = 'failed with status'

const texts = (e: Inspectable): string[] =>
  [e.message, e.detail, e.title, ...(Array.isArray(e.errors) ? (e.errors as unknown[]) : [])].filter((value): value is string => typeof value === 'string')

// A failure the page made up for a reply that carried no problem of the service's own.
function isBareReply(e: Inspectable): boolean {
  if (e.type !== 'about:blank' || typeof e.errorCode === 'string') return false
  const detail = typeof e.detail === 'string' ? e.detail : ''
  return Markup.test(detail) || (detail.includes(StatusDetailMarker) && typeof e.status === 'number' && e.status >= 500)
}

export function transportFailureOf(error: unknown): TransportFailure | null {
  if (typeof error !== 'object' || error === null) return null
  if (error instanceof SyntaxError) return 'unexpected-reply'
  if (error instanceof TypeError) return 'unreachable'
  const e = error as Inspectable
  // The service client says itself what went wrong.
  if (e.kind === 'network' || e.kind === 'timeout') return 'unreachable'
  if (e.kind === 'malformed') return 'unexpected-reply'
  if (e.kind === 'rejected') return e.title === MalformedReplyTitle || isBareReply(e) ? 'unexpected-reply' : null
  if (e.name === 'AbortError' || e.name === 'TimeoutError' || e.name === 'NetworkError') return 'unreachable'
  const words = texts(e)
  if (words.some((text) => UnreadableReplyTexts.has(text))) return 'unexpected-reply'
  if (e.title === ReadFailureTitle) return 'unreachable'
  if (isBareReply(e)) return 'unexpected-reply'
  if (e.status !== 0) return null
  if (e.cause instanceof SyntaxError || words.some((text) => ParseWords.test(text) || Markup.test(text))) return 'unexpected-reply'
  return 'unreachable'
}

// The engine's own words of a failure, for the logs.
export function rawTextOf(error: unknown): string {
  if (typeof error !== 'object' || error === null) return String(error)
  return texts(error).join(' | ')
}
