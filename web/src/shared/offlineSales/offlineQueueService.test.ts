import { http, HttpResponse } from 'msw'
import { describe, expect, it } from 'vitest'
import { at, service, serveFakeService } from '../../test/service.ts'
import { OfflineQueueService } from './offlineQueueService.ts'

serveFakeService()

const answering = (data: unknown) => {
  service.use(http.get(at('/sales/offline-queue'), () => HttpResponse.json({ success: true, data })))
}

describe("the service's offline queue", () => {
  it('reads its entries', async () => {
    answering([{ id: 4, salesId: null, amount: 1250, capturedAt: '2026-12-18T08:00:00Z', createdAt: '2026-12-18T08:01:00Z', receiptNumber: 'R000004' }])
    expect(await OfflineQueueService.list({ force: true })).toEqual([{ id: 4, salesId: null, amount: 1250, capturedAt: '2026-12-18T08:00:00Z', createdAt: '2026-12-18T08:01:00Z', receiptNumber: 'R000004' }])
  })

  it.each([
    ['a record', { entries: [] }],
    ['a list of texts', ['R000004']],
  ])('refuses %s in place of the list in its own words', async (_name, data) => {
    answering(data)
    await expect(OfflineQueueService.list({ force: true })).rejects.toThrow('Invalid server queue response')
  })
})
