import { z } from 'zod'
import { ApiError } from '../../../platform/api/apiError.ts'
import { endpoint } from '../../../platform/api/endpoint.ts'

// The tester shows whatever the service answered.
const getSalesSummary = endpoint({
  method: 'GET',
  path: ({ from, to }: { from: string; to: string }) => `/reports/ai/sales-summary?from=${encodeURIComponent(from)}&to=${encodeURIComponent(to)}`,
  reply: z.json(),
  label: 'AI sales summary',
  read: 'json',
})

// The AI sales summary as the endpoint tester shows it: the reply, or the
// failure's name, message, status and problem details, never the request's
// tokens or tenant headers.
export async function salesSummaryResult(from: string, to: string, now = new Date()): Promise<Record<string, unknown>> {
  const requestedAt = now.toISOString()
  try {
    return { ok: true, requestedAt, from, to, response: await getSalesSummary({ params: { from, to } }) }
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
