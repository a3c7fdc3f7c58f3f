import { describe, expect, it } from 'vitest'
import { accountingRoutes } from '../features/accounting/fakeRoutes.ts'
import { accountsRoutes } from '../features/accounts/fakeRoutes.ts'
import { clinicRoutes } from '../features/clinic/fakeRoutes.ts'
import { hotelRoutes } from '../features/hotel/fakeRoutes.ts'
import { payrollRoutes } from '../features/payroll/fakeRoutes.ts'
import { purchasingRoutes } from '../features/purchasing/fakeRoutes.ts'
import { SalesRoutes } from '../features/sales/fakeService/salesFakeRoutes.ts'
import { refundRoutes } from '../features/sales/refunds/fakeRoutes.ts'
import { transferRoutes } from '../features/transfers/fakeRoutes.ts'
import { envelope } from './fakeRoute.ts'
import { keyedAnswers } from './keyedAnswers.ts'

// The key each write's contract names, and no other: a sale, an offline
// upload, a layaway, a transactor's posting, a supplier's payment, a purchase,
// a supplier return and a reservation by `uniqueReference`; every accounting
// write and a clinic's bill by `requestId`.
const NamedKeys: Partial<Record<string, 'uniqueReference' | 'requestId'>> = {
  'POST /sales': 'uniqueReference',
  'POST /sales/submit-offline': 'uniqueReference',
  'POST /layaways': 'uniqueReference',
  'PUT /layaways/:id': 'uniqueReference',
  'POST /transactor-accounts/:id/transactions': 'uniqueReference',
  'POST /transactor-accounts/:id/receive': 'uniqueReference',
  'POST /transactor-accounts/:id/pay': 'uniqueReference',
  'PATCH /supplies/:id/payment': 'uniqueReference',
  'POST /supplies/payments': 'uniqueReference',
  'POST /supplies': 'uniqueReference',
  'POST /inventory-operations/supplier-returns': 'uniqueReference',
  'POST /hotel/reservations': 'uniqueReference',
  'POST /accounting/accounts': 'requestId',
  'PUT /accounting/accounts/:accountId': 'requestId',
  'POST /accounting/postings': 'requestId',
  'POST /accounting/bank-deposits': 'requestId',
  'POST /accounting/cheques': 'requestId',
  'POST /accounting/cheques/:id/stage': 'requestId',
  'POST /accounting/loans': 'requestId',
  'POST /accounting/loans/:journalId/repay': 'requestId',
  'POST /accounting/journals/:journalId/reverse': 'requestId',
  'POST /accounting/journals/:journalId/reconcile': 'requestId',
  'POST /accounting/tax-remittance': 'requestId',
  'POST /medical/clinic/encounters/:id/bill': 'requestId',
}

// The write routes of the fakes whose areas carry keys, or writes that move
// money, stock or a document beside them.
const writes = [accountingRoutes, accountsRoutes, clinicRoutes, hotelRoutes, payrollRoutes, purchasingRoutes, SalesRoutes, refundRoutes, transferRoutes]
  .flat()
  .filter((route) => route.method !== 'GET')
  .map((route) => `${route.method} ${route.path}`)

const Members = ['uniqueReference', 'requestId', 'idempotencyKey'] as const

describe('the key the fake knows a write again by', () => {
  it('names only routes the fake serves', () => {
    expect(Object.keys(NamedKeys).filter((route) => !writes.includes(route))).toEqual([])
  })

  it.each(writes.map((route) => ({ route, named: NamedKeys[route] ?? 'none' })))('$route is recorded once under two sends only by $named', ({ route, named }) => {
    const [method, pattern] = route.split(' ')
    const path = pattern.replace(/:\w+/g, '7')
    const recordedOnce = Members.filter((member) => {
      const keyed = keyedAnswers()
      let ran = 0
      const answer = () => {
        ran += 1
        return envelope({ id: ran })
      }
      keyed(method, path, { [member]: 'k-1' }, answer)
      keyed(method, path, { [member]: 'k-1' }, answer)
      return ran === 1
    })
    expect(recordedOnce).toEqual(named === 'none' ? [] : [named])
  })
})
