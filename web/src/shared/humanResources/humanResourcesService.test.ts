import { http, HttpResponse } from 'msw'
import { describe, expect, it } from 'vitest'
import { z } from 'zod'
import { Acknowledged } from '../../platform/api/acknowledged.ts'
import { at, service, serveFakeService } from '../../test/service.ts'
import { humanResourcesRead, humanResourcesWrite, queryOf } from './humanResourcesService.ts'

serveFakeService()

describe('the human-resources transport', () => {
  it.each([
    { filter: {}, query: '' },
    { filter: { staffId: 21 }, query: '?staffId=21' },
    { filter: { staffId: null, from: '', to: undefined }, query: '' },
    { filter: { staffId: 0, applied: false }, query: '?staffId=0&applied=false' },
    { filter: { from: '2024-03-01', to: '2024-03-31', staffId: null }, query: '?from=2024-03-01&to=2024-03-31' },
    { filter: { outletIds: [5, 6], status: 'Active' }, query: '?outletIds=5&outletIds=6&status=Active' },
    { filter: { outletIds: [] }, query: '' },
    { filter: { search: 'Ann & Co' }, query: '?search=Ann+%26+Co' },
  ])('builds $query from $filter', ({ filter, query }) => {
    expect(queryOf(filter)).toBe(query)
  })

  it('reads under /human-resources/, yields data else the body, and names itself in failures', async () => {
    const Rows = z.array(z.looseObject({}))
    const banks = humanResourcesRead((filter: Record<string, string | number>) => `payroll/banks${queryOf(filter)}`, Rows)
    const freeDays = humanResourcesRead('free-days', Rows)
    const approve = humanResourcesWrite('POST', (payrollId: number) => `payroll/runs/${String(payrollId)}/approve`, Acknowledged)
    const asked: string[] = []
    service.use(
      http.get(at('/human-resources/payroll/banks'), ({ request }) => {
        asked.push(new URL(request.url).search)
        return HttpResponse.json({ success: true, data: [{ bankId: 1 }] })
      }),
      http.get(at('/human-resources/free-days'), () => HttpResponse.json([{ staffId: 3 }])),
      http.post(at('/human-resources/payroll/runs/7/approve'), () => HttpResponse.json({ title: 'Run is not pending' }, { status: 409 })),
    )
    expect(await banks({ params: { code: '', page: 2 } })).toEqual([{ bankId: 1 }])
    expect(asked).toEqual(['?page=2'])
    expect(await freeDays()).toEqual([{ staffId: 3 }])
    await expect(approve({ params: 7 })).rejects.toMatchObject({ status: 409 })
  })
})
