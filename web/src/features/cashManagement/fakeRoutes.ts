import { envelope, problem, unlessDropped, type FakeRoute } from '../../test/fakeRoute.ts'
import { paidBy, PaymentType, type PaidRefund, type TillSale, type TillSales } from '../../test/tillSales.ts'

// The cash control of the fake business service: one cashier's day, the day
// the call asks for (today when it names none), taken from that day's sales of
// the service's sales store (`tillSales`) made by that cashier, the refunds
// they paid out (`refundsPaid`) and the evacuations recorded against them (the
// service's queue of offline sales is shared/offlineSales' fake). The cash they
// are expected to hold is their cash takings less the refunds they paid in cash;
// what is evacuated of it leaves the balance.
// `dropNextEvacuation` records the next evacuation and then cuts the connection;
// `dropReplies` ("POST /cash-control/cash-to-bank") does so for the routes it names.
export interface CashData {
  cashier: { staffId: number; staffName: string; outletId: number; outlet: string }
  tillSales: TillSales
  refundsPaid: () => readonly PaidRefund[]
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
    storeId: 1,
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
    refundsPaid: () => [],
    evacuations: [],
    transfers: [],
    dropNextEvacuation: false,
    dropReplies: [],
  }
}

const dayOf = (query: URLSearchParams): string => query.get('date') ?? today()

// What the cashier took on the day, what they paid out in refunds and the cash they should hold.
function takings(data: CashData, day: string): { cash: number; card: number; refunds: number; expected: number } {
  const sold = data.tillSales().filter((sale) => sale.cashierName === data.cashier.staffName && sale.date.slice(0, 10) === day)
  const sum = (type: number) => sold.reduce((total, sale) => total + paidBy(sale, type), 0)
  const refunded = data.refundsPaid().filter((refund) => refund.paidById === data.cashier.staffId && refund.date === day)
  const cashRefunds = refunded.filter((refund) => refund.cash).reduce((total, refund) => total + refund.amount, 0)
  const cash = sum(PaymentType.cash)
  return { cash, card: sum(PaymentType.card), refunds: refunded.reduce((total, refund) => total + refund.amount, 0), expected: cash - cashRefunds }
}

const AccountNames: Readonly<Record<number, string>> = { 1: 'Cash', 5: 'Harbour Bank' }
const accountName = (accountId: number): string => AccountNames[accountId] ?? `Account ${String(accountId)}`

const evacuationsOf = (data: CashData, day: string) => data.evacuations.filter((entry) => entry.staffId === data.cashier.staffId && entry.date.slice(0, 10) === day)

const evacuated = (data: CashData, day: string): number => evacuationsOf(data, day).reduce((sum, entry) => sum + entry.amount, 0)

export const cashRoutes: FakeRoute<CashData>[] = [
  {
    method: 'GET',
    path: '/cash-control/evacuations/summary',
    answer: (data, { query }) => {
      const day = dayOf(query)
      const { refunds, expected, ...cashier } = { ...data.cashier, ...takings(data, day) }
      const done = evacuated(data, day)
      const balance = expected - done
      return envelope({
        totalSales: cashier.cash + cashier.card,
        totalRefunds: refunds,
        expectedCash: expected,
        evacuated: done,
        totalShortage: balance,
        accuracy: expected > 0 ? (done / expected) * 100 : 0,
        balance,
        staff: [
          {
            ...cashier,
            date: day,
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
            totalRefund: refunds,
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
    answer: (data, { query }) => {
      const { cash, card } = takings(data, dayOf(query))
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
    answer: (data, { query }) => {
      const day = dayOf(query)
      const { expected } = takings(data, day)
      let running = expected
      const items = evacuationsOf(data, day).map((entry, index) => {
        running -= entry.amount
        return { evacuationId: index + 1, description: 'Cash evacuated', enteredBy: 'ada', debit: null, credit: entry.amount, balance: running }
      })
      return envelope({ expectedCash: expected, evacuated: evacuated(data, day), balance: expected - evacuated(data, day), items })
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
