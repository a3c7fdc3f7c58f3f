import type { ReactNode } from 'react'
import { act, renderHook } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { afterEach, describe, expect, it, vi } from 'vitest'
import { problem } from '../../../test/fakeRoute.ts'
import { fakeRoutes, replyOf, service, serveFakeService, at } from '../../../test/service.ts'
import { http } from 'msw'
import { purchasingData, purchasingRoutes, type PurchasingData } from '../fakeRoutes.ts'
import { PostRoute } from './fakeWizardRoutes.ts'
import { paymentPlan, startChoice } from './paymentPlan.ts'
import { postBody } from './postBody.ts'
import { forgetPostPlan, postPlanOf } from './postPlan.ts'
import { usePurchasePost } from './usePurchasePost.ts'

// The service refuses a purchase posted again under the same reference. That
// refusal, of a post that may have landed, means the purchase is recorded:
// the page reads it back and shows it posted.

serveFakeService()

afterEach(() => {
  forgetPostPlan('draft-1')
  sessionStorage.clear()
})

const AlreadyPostedText = 'This purchase has already been posted.'
const head = { orderId: null, storeId: 1, supplierId: 1, supplierName: 'Acme Ltd', supplyDate: '2026-12-16T10:00' }
const product = { id: 101, code: 'MLK1', description: 'Milk 1L', unit: 'pc', allowFractions: false, costPrice: 900, markup: 0, price: 1200, reorderLevel: 4, totalStock: 12, stockQuantities: [] }
const lines = [{ productId: 101, product, quantity: 2, unitCost: 500, lineTotal: 1000, percentDiscount: 0, batchNo: null, expiryDate: null, transfers: [] }]
const choice = startChoice()
const plan = paymentPlan(lines, choice)
const body = postBody(head, lines, plan, choice.terms)
const planned = postPlanOf(choice, plan, false, head)

// A purchase of Acme's already in the list, as another post of the same would leave it.
const twin = { JournalId: 90, ReceiptNo: 'PU-0090', TransactorId: 1, Transactor: 'Acme Ltd', Date: '2026-12-16T10:00:00', Amount: 1000, Cash: 0, PaymentStatus: 4, DueDate: null, Staff: 'Ada Obi', Store: 'Main Store', PointOfSale: 'Till 1' }

function wizard(data: PurchasingData) {
  service.use(fakeRoutes(purchasingRoutes, data))
  const confirmed = vi.fn()
  const client = new QueryClient()
  const wrapper = ({ children }: { children: ReactNode }) => <QueryClientProvider client={client}>{children}</QueryClientProvider>
  return { hook: renderHook(() => usePurchasePost('draft-1', confirmed), { wrapper }), confirmed }
}

// From now on the service answers every post with this refusal.
const refuseEveryPost = (status: number, title: string) => {
  service.use(http.post(at('/supplies'), () => replyOf(problem(status, title))))
}

describe('a purchase whose post is refused', { timeout: 20_000 }, () => {
  // The service's own refusal of the same reference, and one that refuses
  // every post from then on.
  it.each([
    { refusal: 'the repeat refused by the service', refuseAll: false },
    { refusal: 'every later post refused', refuseAll: true },
  ])('as a repeat after a lost reply, $refusal: read back, shown as posted with its receipt, the draft released, posted once', async ({ refuseAll }) => {
    const data = purchasingData()
    data.dropReplies.push(PostRoute)
    const { hook, confirmed } = wizard(data)
    await act(async () => {
      expect((await hook.result.current.send(body, planned)).kind).toBe('unconfirmed')
    })
    if (refuseAll) refuseEveryPost(409, AlreadyPostedText)
    await act(async () => {
      expect(await hook.result.current.send(body, planned)).toEqual({ kind: 'posted', result: { journalId: 100, receiptNo: 'PU-0100' }, warnings: [] })
    })
    expect(confirmed).toHaveBeenCalledOnce()
    expect(data.wizard.posted).toHaveLength(1)
    expect(hook.result.current.write.phase).toBe('open')
  })

  it.each([
    { case: 'as a conflict on its first send, the purchase in the list', status: 409, title: AlreadyPostedText, supplies: [twin], posted: true },
    { case: 'as a conflict on its first send, no such purchase in the list', status: 409, title: AlreadyPostedText, supplies: [], posted: false },
    { case: 'for another reason on its first send, a like purchase in the list', status: 400, title: 'The purchase has no items.', supplies: [twin], posted: false },
    { case: 'as a conflict, a purchase of another amount in the list', status: 409, title: AlreadyPostedText, supplies: [{ ...twin, Amount: 1200 }], posted: false },
    { case: 'as a conflict, a purchase of another day in the list', status: 409, title: AlreadyPostedText, supplies: [{ ...twin, Date: '2026-12-15T10:00:00' }], posted: false },
  ])('$case: posted $posted', async ({ status, title, supplies, posted }) => {
    const data = purchasingData()
    data.supplies.unshift(...supplies)
    const { hook, confirmed } = wizard(data)
    refuseEveryPost(status, title)
    let outcome: Awaited<ReturnType<typeof hook.result.current.send>> | undefined
    await act(async () => {
      outcome = await hook.result.current.send(body, planned)
    })
    if (posted) expect(outcome).toEqual({ kind: 'posted', result: { journalId: 90, receiptNo: 'PU-0090' }, warnings: [] })
    else expect(outcome).toMatchObject({ kind: 'refused', error: expect.objectContaining({ message: title }) as unknown })
    expect(confirmed).toHaveBeenCalledTimes(posted ? 1 : 0)
  })
})
