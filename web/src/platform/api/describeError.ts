import { flattenErrors } from './flattenErrors.ts'

export const DefaultErrorText = 'An error occurred. Please try again.'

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

// One line of text for the user from any failure.
export function describeError(error: unknown, fallback = DefaultErrorText): string {
  if (error === null || error === undefined || error === '') return fallback
  if (typeof error === 'string') return error
  if (typeof error !== 'object') return fallback
  const e = error as Describable
  const texts = flattenErrors(firstPresent(e.validationErrors, e.problemDetails?.errors, e.response?.errors))
  if (texts.length > 0) return texts.join(' ')
  if (typeof e.getUserMessage === 'function') return e.getUserMessage()
  if (Array.isArray(e.errors) && e.errors.length > 0) return String(e.errors[0])
  const message = typeof e.message === 'string' ? e.message : ''
  if (message !== '' && !/^(\{|\[|HTTP )/.test(message)) return message
  return fallback
}
