import { describe, expect, it } from 'vitest'
import { mount, type FakeAnswer } from '../../test/fakeRoute.ts'
import { PaymentType, type TillSale } from '../../test/tillSales.ts'
import { cashData, cashFixtureSales, cashRoutes } from './fakeRoutes.ts'

// Two cashiers on one day: the configured Ngozi Ade (staff 31, 45,000 in cash
// and 12,000 by card) and the manager, known to the service as staff 7, who
// sold two rice at 137 in cash and paid one back in cash. Each is evacuated of
// some of it; the manager's sale of yesterday is not of the day.

const today = new Date().toISOString().slice(0, 10)
const yesterday = new Date(Date.now() - 86_400_000).toISOString().slice(0, 10)

const managersSale = (receiptNo: string, day: string): TillSale => ({
  ...cashFixtureSales()[0],
  receiptNo,
  date: `${day}T10:00:00.000Z`,
  cashierName: 'Demo Manager',
  payments: [{ type: PaymentType.cash, amount: 274 }],
})

function cashDay() {
  const data = cashData(() => [...cashFixtureSales(), managersSale('R-1', today), managersSale('R-2', yesterday)])
  data.staff = () => [{ staffId: 7, staffName: 'Demo Manager' }]
  data.refundsPaid = () => [
    { paidById: 7, date: today, cash: true, amount: 137 },
    { paidById: 31, date: today, cash: false, amount: 5000 },
  ]
  data.evacuations.push({ staffId: 31, date: today, amount: 40000, isPurchase: false }, { staffId: 7, date: today, amount: 100, isPurchase: false })
  const answer = mount(cashRoutes, data)
  return (path: string) => ((answer({ method: 'GET', path, query: new URLSearchParams(`date=${today}`), header: () => '', body: {} }) as FakeAnswer).body as { data: Record<string, unknown> }).data
}

describe("the cash control's day, cashier by cashier", () => {
  it.each([
    ['Ngozi Ade', 31, { cashAmount: 45000, cardAmount: 12000, totalRefund: 5000 }, { expectedCash: 45000, evacuated: 40000, balance: 5000 }],
    ['Demo Manager', 7, { cashAmount: 274, cardAmount: 0, totalRefund: 137 }, { expectedCash: 137, evacuated: 100, balance: 37 }],
  ])('%s (staff %i): own takings, refunds, evacuations and balance', (staffName, staffId, takings, held) => {
    const ask = cashDay()
    const staff = ask('/cash-control/evacuations/summary').staff as Record<string, unknown>[]
    expect(staff.filter((entry) => entry.staffId === staffId)).toEqual([
      expect.objectContaining({ staffName, date: today, ...takings, evacuated: held.evacuated, balance: held.balance }),
    ])
    expect(ask(`/cash-control/evacuations/${String(staffId)}/details`)).toMatchObject(held)
  })

  it('sums the totals over the cashiers of the day', () => {
    const summary = cashDay()('/cash-control/evacuations/summary')
    expect(summary).toMatchObject({ totalSales: 57274, totalRefunds: 5137, expectedCash: 45137, evacuated: 40100, balance: 5037 })
    expect(summary.staff).toHaveLength(2)
  })
})
