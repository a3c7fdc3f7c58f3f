import { envelope, problem, unlessDropped, type FakeRoute } from '../../test/fakeRoute.ts'
import { paidBy, PaymentType, type TillSale, type TillSales } from '../../test/tillSales.ts'

// The cash control of the fake business service: one cashier's day, taken
// from today's sales of the service's sales store (`tillSales`) made by that
// cashier, and the evacuations recorded against it (the service's queue of
// offline sales is shared/offlineSales' fake).
// `dropNextEvacuation` records the next evacuation and then cuts the connection;
// `dropReplies` ("POST /cash-control/cash-to-bank") does so for the routes it names.
export interface CashData {
  cashier: { staffId: number; staffName: string; outletId: number; outlet: string }
  tillSales: TillSales
  evacuations: { staffId: number; date: string; amount: number; isPurchase: boolean }[]
  transfers: Record<string, unknown>[]
  dropNextEvacuation: boolean
  dropReplies: string[]
}

const today = (): string => new Date().toISOString().slice(0, 10)

// The day the cash screens are tried on: Ngozi Ade took 45,000 in cash and 12,000 by card today.
export const cashFixtureSales = (): TillSale[] => [
  {
    receiptNo: 'R-3001',
    journalId: 3001,
    date: `${today()}T08:30:00.000Z`,
    cashierName: 'Ngozi Ade',
    storeName: 'Front Store',
    outletName: 'Main Street',
    deviceName: 'Till 1',
    customerName: 'CASH CUSTOMER',
    lines: [{ stockId: 21, productId: 21, description: 'Rice 50kg', quantity: 1, unitPrice: 57000, percentDiscount: 0, unitCost: 48000, category: 'Grocery', department: 'Food', manufacturer: 'Dangote' }],
    payments: [
      { type: PaymentType.cash, amount: 45000 },
      { type: PaymentType.card, amount: 12000 },
    ],
  },
]

export const cashData = (tillSales?: TillSales): CashData => {
  const fixture = cashFixtureSales()
  return {
    cashier: { staffId: 31, staffName: 'Ngozi Ade', outletId: 1, outlet: 'Main Street' },
    tillSales: tillSales ?? (() => fixture),
    evacuations: [],
    transfers: [],
    dropNextEvacuation: false,
    dropReplies: [],
  }
}

// What the cashier took today.
function takings(data: CashData): { cash: number; card: number } {
  const sold = data.tillSales().filter((sale) => sale.cashierName === data.cashier.staffName && sale.date.slice(0, 10) === today())
  const sum = (type: number) => sold.reduce((total, sale) => total + paidBy(sale, type), 0)
  return { cash: sum(PaymentType.cash), card: sum(PaymentType.card) }
}

const AccountNames: Readonly<Record<number, string>> = { 1: 'Cash', 5: 'Harbour Bank' }
const accountName = (accountId: number): string => AccountNames[accountId] ?? `Account ${String(accountId)}`

function evacuated(data: CashData): number {
  return data.evacuations.filter((entry) => entry.staffId === data.cashier.staffId).reduce((sum, entry) => sum + entry.amount, 0)
}

export const cashRoutes: FakeRoute<CashData>[] = [
  {
    method: 'GET',
    path: '/cash-control/evacuations/summary',
    answer: (data) => {
      const cashier = { ...data.cashier, ...takings(data) }
      const done = evacuated(data)
      const balance = cashier.cash - done
      return envelope({
        totalSales: cashier.cash + cashier.card,
        totalRefunds: 0,
        expectedCash: cashier.cash,
        evacuated: done,
        totalShortage: balance,
        accuracy: cashier.cash > 0 ? (done / cashier.cash) * 100 : 0,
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
    answer: (data) => {
      const { cash, card } = takings(data)
      const { staffId, staffName, outletId, outlet } = data.cashier
      const who = { outletId, outlet, staffId, staffName, enteredBy: staffName.split(' ')[0].toLowerCase() }
      // Each move of cash to a bank: out of the cash account, into the bank's.
      const moves = data.transfers.flatMap((move) => {
        const amount = Number(move.amount)
        return [
          { accountId: Number(move.cashAccountId), account: accountName(Number(move.cashAccountId)), typeId: 1, type: 'Cash to Bank', ...who, inflow: 0, outflow: amount, netMovement: -amount },
          { accountId: Number(move.bankAccountId), account: accountName(Number(move.bankAccountId)), typeId: 2, type: 'Cash to Bank', ...who, inflow: amount, outflow: 0, netMovement: amount },
        ]
      })
      const items = [
        { accountId: 1, account: 'Cash', typeId: 1, type: 'Sales', ...who, inflow: cash, outflow: 0, netMovement: cash },
        { accountId: 5, account: 'Harbour Bank', typeId: 2, type: 'Card', ...who, inflow: card, outflow: 0, netMovement: card },
        ...moves,
      ]
      const total = (member: 'inflow' | 'outflow') => items.reduce((sum, item) => sum + item[member], 0)
      return envelope({ totalInflow: total('inflow'), totalOutflow: total('outflow'), netMovement: total('inflow') - total('outflow'), items })
    },
  },
  {
    method: 'GET',
    path: '/cash-control/evacuations/:staffId/details',
    answer: (data) => {
      const { cash } = takings(data)
      let running = cash
      const items = data.evacuations.map((entry, index) => {
        running -= entry.amount
        return { evacuationId: index + 1, description: 'Cash evacuated', enteredBy: 'ada', debit: null, credit: entry.amount, balance: running }
      })
      return envelope({ expectedCash: cash, evacuated: evacuated(data), balance: cash - evacuated(data), items })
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
      return unlessDropped(data.dropReplies, 'POST /cash-control/cash-to-bank', envelope({ voucher: body.voucher === '' ? `CB-${String(data.transfers.length)}` : body.voucher }))
    },
  },
]
