import { envelope, problem, type FakeRoute } from '../../test/fakeRoute.ts'

// The cash control of the fake business service: one cashier's day, the
// evacuations recorded against it (the service's queue of offline sales is
// shared/offlineSales' fake).
// `dropNextEvacuation` records the next evacuation and then cuts the connection.
export interface CashData {
  cashier: { staffId: number; staffName: string; outletId: number; outlet: string; cash: number; card: number }
  evacuations: { staffId: number; date: string; amount: number; isPurchase: boolean }[]
  transfers: Record<string, unknown>[]
  dropNextEvacuation: boolean
}

export const cashData = (): CashData => ({
  cashier: { staffId: 31, staffName: 'Ngozi Ade', outletId: 1, outlet: 'Main Street', cash: 45000, card: 12000 },
  evacuations: [],
  transfers: [],
  dropNextEvacuation: false,
})

const today = (): string => new Date().toISOString().slice(0, 10)

function evacuated(data: CashData): number {
  return data.evacuations.filter((entry) => entry.staffId === data.cashier.staffId).reduce((sum, entry) => sum + entry.amount, 0)
}

export const cashRoutes: FakeRoute<CashData>[] = [
  {
    method: 'GET',
    path: '/cash-control/evacuations/summary',
    answer: (data) => {
      const { cashier } = data
      const done = evacuated(data)
      const balance = cashier.cash - done
      return envelope({
        totalSales: cashier.cash + cashier.card,
        totalRefunds: 0,
        expectedCash: cashier.cash,
        evacuated: done,
        totalShortage: balance,
        accuracy: (done / cashier.cash) * 100,
        balance,
        staff: [
          {
            ...cashier,
            date: today(),
            status: balance === 0 ? 'reconciled' : 'shortage',
            netInflow: cashier.cash + cashier.card,
            cashAmount: cashier.cash,
            cardAmount: cashier.card,
            bankAmount: 0,
            chequeAmount: 0,
            webAmount: 0,
            creditAmount: 0,
            balance,
            evacuated: done,
            totalSales: cashier.cash + cashier.card,
            totalRefund: 0,
            totalDeposit: 0,
            totalCoupon: 0,
            totalTax: 0,
          },
        ],
      })
    },
  },
  {
    method: 'GET',
    path: '/cash-control/accounts/breakdown',
    answer: (data) =>
      envelope({
        totalInflow: data.cashier.cash + data.cashier.card,
        totalOutflow: 0,
        netMovement: data.cashier.cash + data.cashier.card,
        items: [
          { accountId: 1, account: 'Cash', typeId: 1, type: 'Sales', outletId: 1, outlet: 'Main Street', staffId: 31, staffName: 'Ngozi Ade', enteredBy: 'ngozi', inflow: data.cashier.cash, outflow: 0, netMovement: data.cashier.cash },
          { accountId: 5, account: 'Harbour Bank', typeId: 2, type: 'Card', outletId: 1, outlet: 'Main Street', staffId: 31, staffName: 'Ngozi Ade', enteredBy: 'ngozi', inflow: data.cashier.card, outflow: 0, netMovement: data.cashier.card },
        ],
      }),
  },
  {
    method: 'GET',
    path: '/cash-control/evacuations/:staffId/details',
    answer: (data) => {
      let running = data.cashier.cash
      const items = data.evacuations.map((entry, index) => {
        running -= entry.amount
        return { evacuationId: index + 1, description: 'Cash evacuated', enteredBy: 'ada', debit: null, credit: entry.amount, balance: running }
      })
      return envelope({ expectedCash: data.cashier.cash, evacuated: evacuated(data), balance: data.cashier.cash - evacuated(data), items })
    },
  },
  {
    method: 'POST',
    path: '/cash-control/evacuations',
    answer: (data, { body }) => {
      if (!(Number(body.amount) > 0)) return problem(400, 'Enter an amount.')
      data.evacuations.push({ staffId: Number(body.staffId), date: String(body.date), amount: Number(body.amount), isPurchase: body.isPurchase === true })
      const answer = envelope(data.evacuations.length)
      if (data.dropNextEvacuation) {
        data.dropNextEvacuation = false
        return { ...answer, drop: true }
      }
      return answer
    },
  },
  {
    method: 'POST',
    path: '/cash-control/cash-to-bank',
    answer: (data, { body }) => {
      data.transfers.push(body)
      return envelope({ voucher: body.voucher === '' ? `CB-${String(data.transfers.length)}` : body.voucher })
    },
  },
]
