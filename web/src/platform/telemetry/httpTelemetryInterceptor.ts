import { createOperationId } from './operationId.ts'
import { failedReplyProblem } from './failedReplyProblem.ts'
import { describeRequest, shouldInstrument } from './requestDescription.ts'
import { TelemetryLogger } from './telemetryLogger.ts'

type FetchInput = Parameters<typeof fetch>[0]

function addressOf(input: FetchInput): string {
  if (typeof input === 'string') return input
  return input instanceof URL ? input.href : input.url
}

function failureType(error: unknown): string {
  if (error instanceof DOMException && error.name === 'AbortError') return 'cancelled'
  if (typeof navigator !== 'undefined' && !navigator.onLine) return 'offline'
  if (error instanceof TypeError) return 'network'
  return 'unexpected'
}

const CorrelationHeader = 'X-Correlation-Id'
let installed = false

// Logs every request to the business service and gives it a correlation id.
export const HttpTelemetryInterceptor = {
  shouldInstrument: (input: FetchInput) => shouldInstrument(addressOf(input)),

  install(): void {
    if (installed) return
    installed = true
    const next = window.fetch.bind(window)
    window.fetch = async (input, options) => {
      const address = addressOf(input)
      if (!shouldInstrument(address)) return next(input, options)
      const method = (options?.method ?? (input instanceof Request ? input.method : 'GET')).toUpperCase()
      const headers = new Headers(options?.headers ?? (input instanceof Request ? input.headers : undefined))
      const operationId = headers.get(CorrelationHeader) ?? createOperationId('http')
      // An anonymous request (a public page's) carries only the headers its caller chose.
      if (options?.credentials !== 'omit') headers.set(CorrelationHeader, operationId)
      const { endpoint, queryKeys } = describeRequest(address)
      const base = { operationId, method, endpoint, queryKeys }
      const started = performance.now()
      // The request leaves before its line is logged: logging is not free, and
      // a sale waits for its reply.
      const reply = next(input, { ...options, headers })
      TelemetryLogger.info('http.request.started', `${method} ${endpoint} started`, base)
      try {
        const response = await reply
        const properties = {
          ...base,
          status: response.status,
          statusText: response.statusText,
          durationMs: Math.round(performance.now() - started),
          serverCorrelationId: response.headers.get(CorrelationHeader),
          serverRequestId: response.headers.get('Request-Id'),
          traceParent: response.headers.get('traceparent'),
        }
        if (response.ok) TelemetryLogger.info('http.request.completed', `${method} ${endpoint} completed`, properties)
        else {
          const problem = await failedReplyProblem(response)
          TelemetryLogger.error('http.request.failed', `${method} ${endpoint} returned ${String(response.status)}`, {
            ...properties,
            failureType: 'http',
            ...(problem ? { problem } : {}),
          })
        }
        return response
      } catch (error) {
        TelemetryLogger.error('http.request.failed', `${method} ${endpoint} could not reach the server`, {
          ...base,
          durationMs: Math.round(performance.now() - started),
          failureType: failureType(error),
          error,
        })
        throw error
      }
    }
  },
} as const
