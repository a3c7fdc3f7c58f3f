import { ApiError, type ProblemDetails } from './apiError.ts'
import { flattenErrors } from './flattenErrors.ts'
import { restartSetupWhenNeeded } from './setupRestart.ts'

// A caller's own text for a refused request, from the status, the parsed
// body (undefined when the body is not JSON) and the body's text ('' when
// unread); undefined keeps the problem's. It is the error's message; what a
// screen shows stays the service's own words when it sent any.
export type FailureText = (status: number, body: unknown, text: string) => string | undefined

export interface FailureReading {
  label: string
  // Writes "API Error [label]:" and restarts set-up on the four set-up codes.
  asHandled: boolean
  failure?: FailureText
}

const isObject = (value: unknown): value is Record<string, unknown> => typeof value === 'object' && value !== null && !Array.isArray(value)

// The generic client's list of texts of a failed reply.
export function extractedErrors(body: Record<string, unknown> | null): string[] {
  if (!body) return ['Unknown error occurred']
  const flattened = flattenErrors(body.errors)
  if (flattened.length > 0) return flattened
  const first = [body.detail, body.title, body.message].find((value) => typeof value === 'string' && value !== '')
  return [typeof first === 'string' ? first : 'An error occurred']
}

async function bodyText(response: Response): Promise<string | Error> {
  try {
    return await response.text()
  } catch (error) {
    console.error('Failed to read error response:', error)
    return error instanceof Error ? error : new Error(String(error))
  }
}

function parsed(text: string): unknown {
  if (text === '') return undefined
  try {
    return JSON.parse(text) as unknown
  } catch {
    return undefined
  }
}

function problemOf(response: Response, text: string | Error, body: unknown, label: string): ProblemDetails {
  if (text instanceof Error) {
    return {
      type: 'about:blank',
      title: 'Response Read Error',
      status: response.status,
      detail: `Failed to read error response from ${label}`,
      instance: response.url,
    }
  }
  if (isObject(body)) return { status: response.status, ...(body as ProblemDetails) }
  // The status line's reason phrase is no reason: the problem has no title.
  return {
    type: 'about:blank',
    status: response.status,
    detail: text === '' ? `${label} failed with status ${String(response.status)}` : text,
    instance: response.url,
  }
}

// The error of a non-2xx reply.
export async function failedReply(response: Response, reading: FailureReading): Promise<ApiError> {
  const text = await bodyText(response)
  const body = typeof text === 'string' ? parsed(text) : undefined
  const problem = problemOf(response, text, body, reading.label)
  const errors = extractedErrors(isObject(body) ? body : null)
  const own = reading.failure?.(response.status, body, typeof text === 'string' ? text : '')
  const error = new ApiError(problem, { errors, response: body ?? null, message: own || (problem.title ?? 'Request failed') })
  if (reading.asHandled) {
    console.error(`API Error [${reading.label}]:`, {
      errorCode: error.errorCode,
      status: error.status,
      title: error.title,
      detail: error.detail,
      traceId: error.traceId,
      category: error.category,
      isRetryable: error.isRetryable,
    })
    restartSetupWhenNeeded(error)
  }
  return error
}
