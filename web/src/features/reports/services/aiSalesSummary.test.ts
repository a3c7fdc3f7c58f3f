import { http, HttpResponse } from 'msw'
import { describe, expect, it } from 'vitest'
import { at, service, serveFakeService } from '../../../test/service.ts'
import { salesSummaryResult } from './aiSalesSummary.ts'

serveFakeService()

const now = new Date('2026-12-15T09:00:00Z')

describe('the sales-summary endpoint tester', () => {
  it('shows the reply with the asked dates', async () => {
    service.use(http.get(at('/reports/ai/sales-summary'), ({ request }) => HttpResponse.json({ success: true, data: { from: new URL(request.url).searchParams.get('from'), total: 12 } })))
    const result = await salesSummaryResult('2026-12-01', '2026-12-15', now)
    expect(result).toMatchObject({ ok: true, requestedAt: '2026-12-15T09:00:00.000Z', from: '2026-12-01', to: '2026-12-15' })
    expect(JSON.stringify(result.response)).toContain('"total":12')
  })

  it('shows a refusal with its status and problem details, and nothing of the sign-in', async () => {
    service.use(http.get(at('/reports/ai/sales-summary'), () => HttpResponse.json({ status: 403, title: 'Not allowed' }, { status: 403 })))
    const result = await salesSummaryResult('2026-12-01', '2026-12-15', now)
    expect(result).toMatchObject({ ok: false, error: { name: 'ApiError', message: 'Not allowed', status: 403, details: { status: 403, title: 'Not allowed' } } })
    expect(JSON.stringify(result)).not.toMatch(/Bearer|BusinessId|DeviceId/)
  })
})
