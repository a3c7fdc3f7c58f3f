import {
  categoryOf,
  ErrorCodes,
  RateLimitExceeded,
  suggestedActionOf,
  type ErrorCategory,
  type SuggestedAction,
} from './errorCodes.ts'
import { flattenErrors } from './flattenErrors.ts'

export interface ProblemDetails {
  type?: string
  title?: string
  status?: number
  detail?: string
  instance?: string
  errorCode?: string
  traceId?: string
  message?: string
  errors?: unknown
}

const StatusDetailMarker = 'failed with status'
export const UnexpectedErrorText = 'An unexpected error occurred.'

// What a reply says when it names no reason of its own: an HTTP reason phrase
// (the title of a bare problem), or a placeholder of the generic client.
const StatusWords = new Set(
  [
    'HTTP Error', 'Request failed', 'API Error', 'An error occurred', 'Unknown error occurred', 'Operation failed',
    'Bad Request', 'Unauthorized', 'Payment Required', 'Forbidden', 'Not Found', 'Method Not Allowed', 'Not Acceptable',
    'Request Timeout', 'Conflict', 'Gone', 'Length Required', 'Precondition Failed', 'Payload Too Large', 'Content Too Large',
    'Unsupported Media Type', 'Unprocessable Entity', 'Unprocessable Content', 'Locked', 'Precondition Required',
    'Too Many Requests', 'Internal Server Error', 'Not Implemented', 'Bad Gateway', 'Service Unavailable', 'Gateway Timeout',
  ].map((word) => word.toLowerCase()),
)

// Whether a text is words of the service's own rather than a status word, the
// page's placeholder for a bare reply, or a page of markup.
export function saysSomething(text: unknown): text is string {
  if (typeof text !== 'string') return false
  const trimmed = text.trim().replace(/[.!]$/, '')
  return trimmed !== '' && !StatusWords.has(trimmed.toLowerCase()) && !text.includes(StatusDetailMarker) && !/^\s*</.test(text)
}

// How a request failed: no connection, no answer in time, an answer the page
// cannot read, or an answer that refuses the request.
export type ApiErrorKind = 'network' | 'timeout' | 'malformed' | 'rejected'

export interface ApiErrorDetails {
  kind?: ApiErrorKind
  // The failure's texts as the generic client lists them; by default the
  // flattened `errors` of the problem, else its message.
  errors?: string[]
  // The parsed reply (problem or envelope), when there was one.
  response?: unknown
  // The caller's own text of the failure, for the logs; the problem's title by default.
  message?: string
}

// The page's one error of a service call.
export class ApiError extends Error {
  override readonly name = 'ApiError'
  readonly kind: ApiErrorKind
  readonly type?: string
  readonly title?: string
  // 0 for the network, a time-out or an unreadable reply.
  readonly status: number
  readonly detail?: string
  readonly instance?: string
  readonly errorCode?: string
  readonly traceId?: string
  readonly response: unknown
  readonly problemDetails: ProblemDetails
  readonly validationErrors: string[]
  readonly errors: string[]
  // What the service said of the failure in its own words; undefined when it
  // said nothing but a status, so a screen shows its own text instead.
  readonly serviceText: string | undefined
  category: ErrorCategory
  isRetryable: boolean

  constructor(problem: ProblemDetails, details: ApiErrorDetails = {}) {
    super(details.message ?? (problem.title || problem.detail || 'API Error'))
    this.kind = details.kind ?? 'rejected'
    this.type = problem.type
    this.title = problem.title
    this.status = problem.status ?? 0
    this.detail = problem.detail
    this.instance = problem.instance
    this.errorCode = problem.errorCode
    this.traceId = problem.traceId
    this.response = details.response ?? null
    this.problemDetails = problem
    this.validationErrors = flattenErrors(problem.errors)
    this.errors = details.errors ?? (this.validationErrors.length > 0 ? this.validationErrors : [this.message])
    this.serviceText =
      this.validationErrors.length > 0
        ? this.validationErrors.join(' ')
        : ([problem.title, problem.detail, problem.message].find(saysSomething) ?? (problem.errorCode ? (ErrorCodes[problem.errorCode] as { message: string } | undefined)?.message : undefined))
    const unreachable = this.kind === 'network' || this.kind === 'timeout'
    this.category = unreachable ? 'NETWORK' : categoryOf(problem.errorCode)
    this.isRetryable = unreachable || this.status >= 500 || problem.errorCode === RateLimitExceeded
  }

  getUserMessage(): string {
    return this.serviceText ?? UnexpectedErrorText
  }

  getDetailedMessage(): string {
    const said = [this.title, this.detail].filter(saysSomething)
    return said.length === 2 && said[0] !== said[1] ? said.join(': ') : this.getUserMessage()
  }

  getSuggestedAction(): SuggestedAction {
    return suggestedActionOf(this.category, this.isRetryable)
  }
}
