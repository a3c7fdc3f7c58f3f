import { ApiClient } from '../../../platform/api/apiClient.ts'
import { ApiError } from '../../../platform/api/apiError.ts'

// The AI sales summary as the endpoint tester shows it: the reply, or the
// failure's name, message, status and problem details, never the request's
// tokens or tenant headers.
export async function salesSummaryResult(from: string, to: string, now = new Date()): Promise<Record<string, unknown>> {
  const requestedAt = now.toISOString()
  try {
    const reply = await ApiClient.get(`/reports/ai/sales-summary?from=${encodeURIComponent(from)}&to=${encodeURIComponent(to)}`, { label: 'AI sales summary', reply: 'json' })
    return { ok: true, requestedAt, from, to, response: reply.data }
  } catch (error) {
    const failure = error instanceof Error ? error : null
    return {
      ok: false,
      requestedAt,
      from,
      to,
      error: {
        name: failure?.name || 'Error',
        message: failure?.message || 'Request failed',
        status: error instanceof ApiError && error.status > 0 ? error.status : null,
        details: error instanceof ApiError ? error.problemDetails : null,
      },
    }
  }
}
