import { beforeEach, describe, expect, it } from 'vitest'
import { data, demoRoutes, type Ask } from './demoRoutes.ts'
import type { ScreenData } from '../../../journeys/fakeService/screenData.ts'

// The demonstration business's cash: what its cashier is expected to hold is
// the day's cash takings less the refunds they paid out in cash, and an
// evacuation of the day takes from the balance, each read through the cash
// evacuation screen's own calls.

let ask: Ask
let screens: ScreenData
const today = new Date().toISOString().slice(0, 10)
// Signed in as the demo's cashier, user "demo" (id 4).
const asCashier = { authorization: `Bearer x.${btoa(JSON.stringify({ sub: 'demo' }))}.y` }

beforeEach(() => {
  const demo = demoRoutes(() => Date.now())
  ask = demo.ask
  screens = demo.screens
  screens.cash.cashier = { staffId: 4, staffName: 'demo', outletId: 1, outlet: 'Demo Outlet' }
})

const summary = (day = today) => data(ask('GET', `/cash-control/evacuations/summary?date=${day}`)) as { totalRefunds: number; expectedCash: number; evacuated: number; balance: number }
const details = (day = today) => data(ask('GET', `/cash-control/evacuations/4/details?date=${day}&isPurchase=false`)) as { expectedCash: number; evacuated: number; balance: number }

// A sale of 4 of product 1 at 250 in cash, 1 of them refunded and paid out by the given mode.
function refundPaid(paymentMode: number): void {
  const sold = data(ask('POST', '/sales', { uniqueReference: `sale-${String(paymentMode)}`, storeId: 1, items: [{ itemId: 1, type: 0, quantity: 4, price: 250 }], payments: [{ type: 0, amount: 1000 }] }, asCashier)) as { receiptNo: string }
  const refund = data(ask('POST', '/sales/refund', { receiptNo: sold.receiptNo, approvalSessionId: null, items: [{ productId: 1, stockId: 1, quantity: 1, unitPrice: 250, percentDiscount: 0 }] })) as { refundId: number }
  ask('POST', `/sales/refunds/${String(refund.refundId)}/authorize`, {})
  ask('POST', '/sales/refunds/pay', { refundId: refund.refundId, paymentMode, accountId: paymentMode === 0 ? 1 : 22, posId: 0 }, asCashier)
}

describe("the demonstration cashier's expected cash", () => {
  it.each([
    ['in cash lowers it', 0, 750],
    ['by bank transfer leaves it', 4, 1000],
  ])('a refund paid out %s', (_case, mode, expected) => {
    refundPaid(mode)
    expect(summary()).toMatchObject({ totalRefunds: 250, expectedCash: expected, balance: expected })
    expect(details()).toMatchObject({ expectedCash: expected, balance: expected })
  })

  it("takes the day's evacuations from its balance, and another day's from that day only", () => {
    refundPaid(0)
    const yesterday = new Date(Date.now() - 86_400_000).toISOString().slice(0, 10)
    ask('POST', '/cash-control/evacuations', { staffId: 4, date: today, amount: 500, isPurchase: false })
    ask('POST', '/cash-control/evacuations', { staffId: 4, date: yesterday, amount: 100, isPurchase: false })
    expect(summary()).toMatchObject({ expectedCash: 750, evacuated: 500, balance: 250 })
    expect(details()).toMatchObject({ expectedCash: 750, evacuated: 500, balance: 250 })
    expect(summary(yesterday)).toMatchObject({ expectedCash: 0, evacuated: 100, balance: -100 })
  })
})
