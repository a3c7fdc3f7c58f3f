import { http, HttpResponse, type HttpHandler } from 'msw'
import { settings } from '../../platform/config/settings.ts'

type Sale = Record<string, unknown>
export type Override = (path: string, body: unknown) => Response | null

const envelope = (data: unknown): Response => HttpResponse.json({ success: true, data })

// The business service's offline uploads for the queue's tests: one sale per
// `uniqueReference`; a sale it already holds is answered as completed again.
export function fakeUploadService() {
  const held = new Map<string, Sale>()
  const calls: { path: string; body: unknown }[] = []
  let override: Override | null = null

  const store = (sale: Sale): Sale => {
    const reference = String(sale.uniqueReference)
    if (!held.has(reference)) held.set(reference, sale)
    return { status: 'completed', offlineReceiptNo: sale.offlineReceiptNo, uniqueReference: reference }
  }

  const handle = async (path: string, request: Request, answer: (body: unknown) => unknown): Promise<Response> => {
    const body: unknown = await request.json()
    calls.push({ path, body })
    return override?.(path, body) ?? envelope(answer(body))
  }

  const handlers: HttpHandler[] = [
    http.post(`${settings.apiBaseUrl}/sales/submit-offline`, ({ request }) =>
      handle('/sales/submit-offline', request, (body) => store(body as Sale)),
    ),
    http.post(`${settings.apiBaseUrl}/sales/submit-offline/batch`, ({ request }) =>
      handle('/sales/submit-offline/batch', request, (body) => ({ results: (body as { sales: Sale[] }).sales.map(store) })),
    ),
  ]

  return {
    handlers,
    held,
    calls,
    // Answers the next requests itself while it returns a response.
    answerWith(next: Override | null): void {
      override = next
    },
    // The service stores the sales and the reply is lost on the way back.
    applyThenDrop(): void {
      override = (path, body) => {
        if (path.endsWith('/batch')) for (const sale of (body as { sales: Sale[] }).sales) store(sale)
        else store(body as Sale)
        return HttpResponse.error()
      }
    },
  }
}
