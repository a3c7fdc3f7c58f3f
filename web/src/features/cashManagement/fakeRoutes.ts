import { envelope, problem, unlessDropped, type FakeRoute } from '../../test/fakeRoute.ts'
import { userIdOf } from '../../test/signedInUser.ts'
import { moneyAccountName } from '../../test/business/moneyAccounts.ts'
import { paidBy, PaymentType, type PaidRefund, type TillSale, type TillSales } from '../../test/tillSales.ts'

// The cash control of the fake business service: each cashier's day, the day
// the call asks for (today when it names none), taken from that day's sales of
// the service's sales store (`tillSales`) made by that cashier, the refunds
// they paid out (`refundsPaid`) and the evacuations recorded against them (the
// service's queue of offline sales is shared/offlineSales' fake). The cash they
// are expected to hold is their cash takings less the refunds they paid in cash;
// what is evacuated of it leaves the balance.
// A sale names its cashier, a refund payment and an evacuation give a staff id:
// `staff` (the business's users) and `cashier` (over them) tell one from the other.
// `dropNextEvacuation` records the next evacuation and then cuts the connection;
// `dropReplies` ("POST /cash-control/cash-to-bank") does so for the routes it names.
export interface Staff {
  staffId: number
  staffName: string
}

export interface CashData {
  cashier: Staff & { outletId: number; outlet: string }
  staff: () => readonly Staff[]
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
    staff: () => [],
    tillSales: tillSales ?? (() => fixture),
    refundsPaid: () => [],
    evacuations: [],
    transfers: [],
    dropNextEvacuation: false,
    dropReplies: [],
  }
}

const dayOf = (query: URLSearchParams): string => query.get('date') ?? today()

// Each staff id's name; where two share an id the later wins, the configured cashier last.
const staffBook = (data: CashData): Map<number, string> => new Map([...data.staff(), data.cashier].map((one) => [one.staffId, one.staffName]))

// A sale's cashier by name; a name the business knows no staff by is the user name
// the sale was signed in with, so its id is the sign-in's.
const staffIdOf = (book: Map<number, string>, name: string): number => [...book].find(([, staffName]) => staffName === name)?.[0] ?? userIdOf(name)

interface CashierDay extends Staff {
  cash: number
  card: number
  refunds: number
  expected: number
  evacuated: number
  evacuations: CashData['evacuations']
}

// What one cashier took on the day, paid out in refunds, should hold and has had evacuated.
function cashierDay(data: CashData, day: string, staffId: number, book = staffBook(data)): CashierDay {
  const sold = data.tillSales().filter((sale) => sale.cashierName !== null && staffIdOf(book, sale.cashierName) === staffId && sale.date.slice(0, 10) === day)
  const sum = (type: number) => sold.reduce((total, sale) => total + paidBy(sale, type), 0)
  const refunded = data.refundsPaid().filter((refund) => refund.paidById === staffId && refund.date === day)
  const cashRefunds = refunded.filter((refund) => refund.cash).reduce((total, refund) => total + refund.amount, 0)
  const evacuations = data.evacuations.filter((entry) => entry.staffId === staffId && entry.date.slice(0, 10) === day)
  const cash = sum(PaymentType.cash)
  return {
    staffId,
    staffName: book.get(staffId) ?? sold[0]?.cashierName ?? `Staff ${String(staffId)}`,
    cash,
    card: sum(PaymentType.card),
    refunds: refunded.reduce((total, refund) => total + refund.amount, 0),
    expected: cash - cashRefunds,
    evacuated: evacuations.reduce((total, entry) => total + entry.amount, 0),
    evacuations,
  }
}

// Every cashier who sold, paid out a refund or was evacuated on the day.
function cashierDays(data: CashData, day: string): CashierDay[] {
  const book = staffBook(data)
  const ids = [
    ...data.tillSales().flatMap((sale) => (sale.cashierName !== null && sale.date.slice(0, 10) === day ? [staffIdOf(book, sale.cashierName)] : [])),
    ...data.refundsPaid().flatMap((refund) => (refund.paidById !== null && refund.date === day ? [refund.paidById] : [])),
    ...data.evacuations.filter((entry) => entry.date.slice(0, 10) === day).map((entry) => entry.staffId),
  ]
  return [...new Set(ids)].map((staffId) => cashierDay(data, day, staffId, book))
}

const accountName = (accountId: number): string => moneyAccountName(accountId) ?? `Account ${String(accountId)}`

const total = <T>(items: readonly T[], of: (item: T) => number): number => items.reduce((sum, item) => sum + of(item), 0)

// One entry of the summary: a cashier at the outlet the cash control serves.
function staffEntry(data: CashData, day: string, cashier: CashierDay): Record<string, unknown> {
  const { outletId, outlet } = data.cashier
  const balance = cashier.expected - cashier.evacuated
  const sales = cashier.cash + cashier.card
  return {
    staffId: cashier.staffId,
    staffName: cashier.staffName,
    outletId,
    outlet,
    date: day,
    status: balance === 0 ? 'reconciled' : 'shortage',
    netInflow: sales,
    cashAmount: cashier.cash,
    cardAmount: cashier.card,
    bankAmount: 0,
    chequeAmount: 0,
    webAmount: 0,
    creditAmount: 0,
    balance,
    evacuated: cashier.evacuated,
    totalSales: sales,
    totalRefund: cashier.refunds,
    totalDeposit: 0,
    totalCoupon: 0,
    totalTax: 0,
  }
}

export const cashRoutes: FakeRoute<CashData>[] = [
  {
    method: 'GET',
    path: '/cash-control/evacuations/summary',
    answer: (data, { query }) => {
      const day = dayOf(query)
      const cashiers = cashierDays(data, day)
      const expected = total(cashiers, (cashier) => cashier.expected)
      const done = total(cashiers, (cashier) => cashier.evacuated)
      const balance = expected - done
      return envelope({
        totalSales: total(cashiers, (cashier) => cashier.cash + cashier.card),
        totalRefunds: total(cashiers, (cashier) => cashier.refunds),
        expectedCash: expected,
        evacuated: done,
        totalShortage: balance,
        accuracy: expected > 0 ? (done / expected) * 100 : 0,
        balance,
        staff: cashiers.map((cashier) => staffEntry(data, day, cashier)),
      })
    },
  },
  {
    method: 'GET',
    path: '/cash-control/accounts/breakdown',
    answer: (data, { query }) => {
      const { outletId, outlet } = data.cashier
      const who = (one: Staff) => ({ outletId, outlet, staffId: one.staffId, staffName: one.staffName, enteredBy: one.staffName.split(' ')[0].toLowerCase() })
      // Each move of cash to a bank: out of the cash account, into the bank's.
      const moves = data.transfers.flatMap((move) => {
        const amount = Number(move.amount)
        return [
          { accountId: Number(move.cashAccountId), account: accountName(Number(move.cashAccountId)), typeId: 1, type: 'Cash to Bank', ...who(data.cashier), inflow: 0, outflow: amount, netMovement: -amount },
          { accountId: Number(move.bankAccountId), account: accountName(Number(move.bankAccountId)), typeId: 2, type: 'Cash to Bank', ...who(data.cashier), inflow: amount, outflow: 0, netMovement: amount },
        ]
      })
      const items = [
        ...cashierDays(data, dayOf(query)).flatMap((cashier) => [
          { accountId: 1, account: accountName(1), typeId: 1, type: 'Sales', ...who(cashier), inflow: cashier.cash, outflow: 0, netMovement: cashier.cash },
          { accountId: 21, account: accountName(21), typeId: 2, type: 'Card', ...who(cashier), inflow: cashier.card, outflow: 0, netMovement: cashier.card },
        ]),
        ...moves,
      ]
      const sum = (member: 'inflow' | 'outflow') => total(items, (item) => item[member])
      return envelope({ totalInflow: sum('inflow'), totalOutflow: sum('outflow'), netMovement: sum('inflow') - sum('outflow'), items })
    },
  },
  {
    method: 'GET',
    path: '/cash-control/evacuations/:staffId/details',
    answer: (data, { params, query }) => {
      const { expected, evacuated, evacuations } = cashierDay(data, dayOf(query), Number(params.staffId))
      let running = expected
      const items = evacuations.map((entry, index) => {
        running -= entry.amount
        return { evacuationId: index + 1, description: 'Cash evacuated', enteredBy: 'ada', debit: null, credit: entry.amount, balance: running }
      })
      return envelope({ expectedCash: expected, evacuated, balance: expected - evacuated, items })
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
