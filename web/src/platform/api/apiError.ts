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

// A failed reply read as problem details.
export class ApiError extends Error {
  override readonly name = 'ApiError'
  readonly type?: string
  readonly title?: string
  readonly status?: number
  readonly detail?: string
  readonly instance?: string
  readonly errorCode?: string
  readonly traceId?: string
  readonly response: Response | null
  readonly problemDetails: ProblemDetails
  readonly validationErrors: string[]
  category: ErrorCategory
  isRetryable: boolean

  constructor(problem: ProblemDetails, response: Response | null = null) {
    super(problem.title || problem.detail || 'API Error')
    this.type = problem.type
    this.title = problem.title
    this.status = problem.status
    this.detail = problem.detail
    this.instance = problem.instance
    this.errorCode = problem.errorCode
    this.traceId = problem.traceId
    this.response = response
    this.problemDetails = problem
    this.validationErrors = flattenErrors(problem.errors)
    this.category = categoryOf(problem.errorCode)
    this.isRetryable = (problem.status ?? 0) >= 500 || problem.errorCode === RateLimitExceeded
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

// A failure of the generic client: the envelope's or the transport's.
export class ApiEnvelopeError extends Error {
  override readonly name = 'ApiError'

  constructor(
    message: string,
    readonly status: number,
    readonly errors: string[],
    readonly response: unknown = null,
  ) {
    super(message)
  }
}
