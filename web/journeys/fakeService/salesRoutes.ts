import type { IncomingMessage, ServerResponse } from 'node:http'
import type { SalesFake } from '../../src/features/sales/fakeService/salesFake.ts'

type Send = (request: IncomingMessage, response: ServerResponse, status: number, body: unknown, type?: string) => void

// Serves a selling route of the fake business service over HTTP; false when
// the request is not one of them.
export async function serveSales(sales: SalesFake, request: IncomingMessage, response: ServerResponse, body: string, send: Send): Promise<boolean> {
  const url = new URL(request.url ?? '/', 'http://127.0.0.1')
  const headers = Object.fromEntries(Object.entries(request.headers).map(([name, value]) => [name, Array.isArray(value) ? value.join(', ') : (value ?? '')]))
  const outcome = sales.answer({ method: request.method ?? 'GET', path: url.pathname, query: url.searchParams, headers, body })
  if (!outcome) return false
  if (outcome.delayMs > 0) {
    await new Promise((resolve) => setTimeout(resolve, outcome.delayMs))
  }
  if (outcome.kind === 'drop') request.socket.destroy()
  else send(request, response, outcome.status, outcome.body, outcome.problem ? 'application/problem+json' : 'application/json')
  return true
}
