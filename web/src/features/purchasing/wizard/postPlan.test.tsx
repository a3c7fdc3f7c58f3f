import type { ReactNode } from 'react'
import { act, renderHook } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { afterEach, describe, expect, it } from 'vitest'
import { fakeRoutes, service, serveFakeService } from '../../../test/service.ts'
import { purchasingData, purchasingRoutes } from '../fakeRoutes.ts'
import { PostRoute } from './fakeWizardRoutes.ts'
import { paymentPlan, startChoice, type PaymentChoice } from './paymentPlan.ts'
import { postBody } from './postBody.ts'
import { forgetPostPlan, postPlanOf, readPostPlan } from './postPlan.ts'
import { usePurchasePost } from './usePurchasePost.ts'

serveFakeService()

afterEach(() => {
  forgetPostPlan('draft-1')
  sessionStorage.clear()
})

const head = { orderId: null, storeId: 1, supplierId: 1, supplierName: 'Acme Ltd', supplyDate: '2026-12-16T10:00' }
const product = { id: 101, code: 'MLK1', description: 'Milk 1L', unit: 'pc', allowFractions: false, costPrice: 900, markup: 0, price: 1200, reorderLevel: 4, totalStock: 12, stockQuantities: [] }
const lines = [{ productId: 101, product, quantity: 2, unitCost: 500, lineTotal: 1000, percentDiscount: 0, batchNo: null, expiryDate: null, transfers: [] }]
const choice = (change: Partial<PaymentChoice>): PaymentChoice => ({ ...startChoice(), ...change })
const applying300: PaymentChoice = choice({ structure: 'existing', chosen: [{ paymentId: 1, available: 300, amount: '300' }], terms: { kind: 'fixed', dueDate: '2027-01-15', sorPercent: '' } })

describe('what a confirmed post does next', () => {
  it.each([
    ['existing payments are linked, those with an amount only', choice({ ...applying300, chosen: [...applying300.chosen, { paymentId: 2, available: 50, amount: '' }] }), true, { allocations: [{ paymentId: 1, amount: 300 }], remember: { isSOR: false, sorThresholdPercent: null, paymentDueDays: 30 } }],
    ['a payment entered now links nothing', choice({ structure: 'enter', amountPaid: '400', chosen: [{ paymentId: 1, available: 300, amount: '300' }], terms: { kind: 'fixed', dueDate: '2027-01-15', sorPercent: '' } }), true, { allocations: [], remember: { paymentDueDays: 30 } }],
    ['a sale-or-return schedule is remembered with its percent', choice({ structure: 'later', terms: { kind: 'sor', dueDate: '', sorPercent: '40' } }), true, { remember: { isSOR: true, sorThresholdPercent: 40, paymentDueDays: null } }],
    ['nothing is remembered unless asked', applying300, false, { remember: null }],
    ['nothing is remembered when no balance remains', choice({ structure: 'enter', amountPaid: '1000' }), true, { allocations: [], remember: null }],
  ])('%s', (_case, chosen, remember, expected) => {
    expect(postPlanOf(chosen, paymentPlan(lines, chosen), remember, head).after).toMatchObject({ supplierId: 1, ...expected })
  })
})

function wizard(confirmed?: () => void) {
  const client = new QueryClient()
  const wrapper = ({ children }: { children: ReactNode }) => <QueryClientProvider client={client}>{children}</QueryClientProvider>
  return renderHook(() => usePurchasePost('draft-1', confirmed), { wrapper })
}

describe('a confirmed post', () => {
  // A page closed while the payments are being linked must not find the
  // posted purchase's draft again, or it could be posted twice.
  it('is told as confirmed before its payments are linked', async () => {
    const data = purchasingData()
    data.payments.push({ paymentId: 1, supplierId: 1, supplyId: null, storeId: 1, amount: 300, applied: 0, paymentMode: 0, uniqueReference: 'advance-1' })
    service.use(fakeRoutes(purchasingRoutes, data))
    const appliedWhenConfirmed: number[] = []
    const hook = wizard(() => { appliedWhenConfirmed.push(data.payments[0]?.applied ?? -1) })
    const plan = paymentPlan(lines, applying300)
    await act(async () => {
      expect((await hook.result.current.send(postBody(head, lines, plan, applying300.terms), postPlanOf(applying300, plan, false, head))).kind).toBe('posted')
    })
    expect(appliedWhenConfirmed).toEqual([0])
    expect(data.payments[0]).toMatchObject({ applied: 300 })
  })
})

describe('a post whose reply is lost, then a reload', { timeout: 20_000 }, () => {
  it('comes back with its choices, and the retry links the planned payment once and remembers the schedule', async () => {
    const data = purchasingData()
    data.payments.push({ paymentId: 1, supplierId: 1, supplyId: null, storeId: 1, amount: 300, applied: 0, paymentMode: 0, uniqueReference: 'advance-1' })
    data.dropReplies.push(PostRoute)
    service.use(fakeRoutes(purchasingRoutes, data))
    const plan = paymentPlan(lines, applying300)
    const first = wizard()
    await act(async () => {
      expect((await first.result.current.send(postBody(head, lines, plan, applying300.terms), postPlanOf(applying300, plan, true, head))).kind).toBe('unconfirmed')
    })
    first.unmount()

    const again = wizard()
    expect(again.result.current.sent).toMatchObject({ choice: applying300, remember: true })
    // What the page now shows is not what decides: the plan sent with the body is.
    const blank = choice({})
    await act(async () => {
      expect(await again.result.current.send(postBody(head, lines, paymentPlan(lines, blank), blank.terms), postPlanOf(blank, paymentPlan(lines, blank), false, head))).toMatchObject({ kind: 'posted', warnings: [] })
    })
    expect(data.wizard.posted).toHaveLength(1)
    expect(data.payments[0]).toMatchObject({ applied: 300 })
    expect(data.supplies[0]).toMatchObject({ JournalId: 100, Cash: 300 })
    expect(data.wizard.savedTerms).toEqual([{ supplierId: 1, body: { isSOR: false, sorThresholdPercent: null, paymentDueDays: 30 } }])
  })

  it('forgets the plan on a new start, so a new post does only what it plans', async () => {
    const data = purchasingData()
    data.dropReplies.push(PostRoute)
    service.use(fakeRoutes(purchasingRoutes, data))
    const plan = paymentPlan(lines, applying300)
    const hook = wizard()
    await act(async () => {
      await hook.result.current.send(postBody(head, lines, plan, applying300.terms), postPlanOf(applying300, plan, true, head))
    })
    expect(readPostPlan('draft-1')).not.toBeNull()
    act(() => { hook.result.current.write.startAgain() })
    expect(readPostPlan('draft-1')).toBeNull()
  })

  it('forgets the plan when the post is refused', async () => {
    const data = purchasingData()
    service.use(fakeRoutes(purchasingRoutes, data))
    const hook = wizard()
    const plan = paymentPlan(lines, applying300)
    await act(async () => {
      expect((await hook.result.current.send({ ...postBody(head, lines, plan, applying300.terms), items: [] }, postPlanOf(applying300, plan, true, head))).kind).toBe('refused')
    })
    expect(readPostPlan('draft-1')).toBeNull()
  })
})
