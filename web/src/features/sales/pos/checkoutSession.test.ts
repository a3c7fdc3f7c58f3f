import { describe, expect, it } from 'vitest'
import type { ApprovalResult } from '../../../shared/approvals/index.ts'
import { waybillFor } from '../documents/waybill.ts'
import { checkoutSession, StartingSession, type CheckoutSession, type SessionAction } from './checkoutSession.ts'

const approval = (sessionId: string) => ({ sessionId, approvedById: 7, approvedByName: 'sup' }) as unknown as ApprovalResult
const run = (actions: SessionAction[], from: CheckoutSession = StartingSession): CheckoutSession => actions.reduce(checkoutSession, from)
const prepared: SessionAction = { type: 'prepared', autoDiscount: null, waybill: waybillFor(null) }
const cash: SessionAction = { type: 'paymentAdded', payment: 'cash', amount: 5000, owed: 3250, fields: {}, places: 2 }

describe('one sale at the till', () => {
  it('goes browsing → checkout → submitting → completed → browsing, emptied at completion', () => {
    const phases: string[] = []
    let state = StartingSession
    for (const action of [prepared, { type: 'shown' }, cash, { type: 'submitting' }, { type: 'completed', delivery: null }, { type: 'newSale' }] as SessionAction[]) {
      state = checkoutSession(state, action)
      phases.push(state.phase)
      if (action.type === 'submitting') expect(state.payments).toHaveLength(1)
    }
    expect(phases).toEqual(['browsing', 'checkout', 'checkout', 'submitting', 'completed', 'browsing'])
    expect(state.payments).toEqual([])
  })

  it('takes cash as the amount owed with the change, and a new amount replaces the old', () => {
    const state = run([prepared, { type: 'shown' }, cash, { ...cash, amount: 4000 }] as SessionAction[])
    expect(state.payments).toEqual([expect.objectContaining({ type: 'cash', amount: 3250, enteredAmount: 4000, changeAmount: 750 })])
  })

  it('keeps the checkout as it was when the sale is refused or unanswered', () => {
    const state = run([prepared, { type: 'shown' }, cash, { type: 'submitting' }, { type: 'notCompleted' }])
    expect(state.phase).toBe('checkout')
    expect(state.payments).toHaveLength(1)
  })

  it('opens the checkout only after the watch-list approval, which it keeps; a new checkout keeps only the discount approval', () => {
    const waiting = run([prepared])
    expect(waiting.phase).toBe('browsing')
    const shown = run([{ type: 'approved', step: 'discount', approval: approval('d') }, { type: 'shown', watchlist: approval('w') }], waiting)
    expect(shown.approvals.watchlist?.sessionId).toBe('w')
    const again = run([{ type: 'closed' }, prepared], shown)
    expect(again.approvals).toEqual({ discount: approval('d'), watchlist: null, credit: null })
  })

  it('clears the payments when a coupon is applied, and closes its dialog', () => {
    const state = run([prepared, { type: 'shown' }, cash, { type: 'dialog', dialog: { kind: 'coupon' } }, { type: 'couponApplied', coupon: { coupon: { code: 'C1', value: 100 } } as never }])
    expect(state.payments).toEqual([])
    expect(state.dialog).toBeNull()
    expect(state.coupon?.coupon.code).toBe('C1')
  })

  it('saves only from browsing, and comes back to browsing', () => {
    expect(run([{ type: 'saving' }]).phase).toBe('saving')
    expect(run([{ type: 'saving' }, { type: 'saveEnded' }]).phase).toBe('browsing')
    expect(run([prepared, { type: 'shown' }, { type: 'saving' }]).phase).toBe('checkout')
  })
})
