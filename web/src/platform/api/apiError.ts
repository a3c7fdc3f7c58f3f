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

const GenericTitle = 'HTTP Error'
const StatusDetailMarker = 'failed with status'
export const UnexpectedErrorText = 'An unexpected error occurred.'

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
  category: ErrorCategory
  isRetryable: boolean

  constructor(problem: ProblemDetails, details: ApiErrorDetails = {}) {
    super(problem.title || problem.detail || 'API Error')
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
    const unreachable = this.kind === 'network' || this.kind === 'timeout'
    this.category = unreachable ? 'NETWORK' : categoryOf(problem.errorCode)
    this.isRetryable = unreachable || this.status >= 500 || problem.errorCode === RateLimitExceeded
  }

  getUserMessage(): string {
    if (this.validationErrors.length > 0) return this.validationErrors.join(' ')
    if (this.title && this.title !== GenericTitle) return this.title
    if (this.detail && !this.detail.includes(StatusDetailMarker)) return this.detail
    const known = this.errorCode ? ErrorCodes[this.errorCode] : undefined
    if (known) return known.message
    return this.title || this.detail || UnexpectedErrorText
  }

  getDetailedMessage(): string {
    const title = this.title && this.title !== GenericTitle ? this.title : ''
    const detail = this.detail && this.detail !== this.title && !this.detail.includes(StatusDetailMarker) ? this.detail : ''
    const joined = [title, detail].filter((part) => part !== '').join(': ')
    return joined === '' ? this.getUserMessage() : joined
  }

  getSuggestedAction(): SuggestedAction {
    return suggestedActionOf(this.category, this.isRetryable)
  }
}
