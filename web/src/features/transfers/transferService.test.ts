import { http, HttpResponse } from 'msw'
import { describe, expect, it } from 'vitest'
import { BusinessContext } from '../../platform/api/requestIdentity.ts'
import { at, fakeRoutes, service, serveFakeService } from '../../test/service.ts'
import { transferData, transferRoutes } from './fakeRoutes.ts'
import { TransferService } from './transferService.ts'

serveFakeService()

const asked = () => {
  const requests: Request[] = []
  service.events.on('request:start', ({ request }) => requests.push(request.clone()))
  return requests
}

describe('the transfer service', () => {
  it('sends nothing when a quantity breaks the quantity rule', async () => {
    const requests = asked()
    service.use(fakeRoutes(transferRoutes, transferData()))
    await expect(TransferService.postTransfer({ fromStoreId: 1, destinations: [{ toStoreId: 2, items: [{ productId: 101, quantity: 1.234, unitCost: 900 }] }], statusId: 0 })).rejects.toThrow(
      'Use no more than 2 decimal places for quantity.',
    )
    expect(requests).toHaveLength(0)
  })

  it.each([
    ['a comma-joined text', '6, 5', '6'],
    ['a list', ['6', '5'], '6'],
  ])('receives as the receiving outlet given as %s, in place of the page\'s own', async (_case, outlet, sent) => {
    BusinessContext.setCurrentOutletId('5')
    const requests = asked()
    const data = transferData()
    data.movements.push({ ...data.movements[0], moveId: 50, toStoreId: 2, statusId: 0 })
    service.use(fakeRoutes(transferRoutes, data))
    await TransferService.receiveTransfer('50', outlet, 'key-1')
    expect(requests.at(-1)?.headers.get('outletid')).toBe(sent)
    expect(data.receipts).toEqual([{ id: '50', outletid: sent, idempotencyKey: 'key-1' }])
    BusinessContext.setCurrentOutletId(null)
  })

  it('refuses to receive without a current outlet', async () => {
    await expect(TransferService.receiveTransfer('50', null)).rejects.toThrow('Current outlet ID not found or invalid.')
  })

  it('asks for the items on their own when the detail came without them', async () => {
    service.use(
      http.get(at('/transfers/7'), () => HttpResponse.json({ success: true, data: { transfer: { moveId: 7, statusId: 0 }, summary: { totalItems: 1 } } })),
      http.get(at('/transfers/7/items'), () => HttpResponse.json({ success: true, data: [{ description: 'Milk 1L', stockOut: 2, typeId: 9 }] })),
    )
    const transfer = await TransferService.getTransferWithItems('7')
    expect(transfer.items.map((item) => [item.description, item.stockOut])).toEqual([['Milk 1L', 2]])
  })
})
