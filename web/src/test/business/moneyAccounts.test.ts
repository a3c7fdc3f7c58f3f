import { describe, expect, it } from 'vitest'
import { refundData, refundRoutes } from '../../features/sales/refunds/fakeRoutes.ts'
import { mount } from '../fakeRoute.ts'
import { data, demoRoutes } from './demoRoutes.ts'

// One business has one set of cash and bank accounts: whichever area the page
// reads them from, it gets the same ids and names.

const Cash = { id: 1, name: 'Cash' }
const Banks = [{ id: 21, name: 'Harbour Bank' }, { id: 24, name: 'Coastline Savings' }]

type Listed = { id?: number; accountId?: number; description: string }
const named = (rows: unknown) => (rows as Listed[]).map((row) => ({ id: row.id ?? row.accountId, name: row.description }))

describe("the business's bank and payment accounts", () => {
  const { ask } = demoRoutes(() => Date.parse('2026-12-18T09:00:00'))
  const refunds = mount(refundRoutes, refundData())

  it.each([
    { area: 'sales', read: () => data(ask('GET', '/sales/bank-accounts')), accounts: Banks },
    { area: 'refunds', read: () => (refunds({ method: 'GET', path: '/sales/bank-accounts', query: new URLSearchParams(), header: () => '', body: {} })?.body as { data: unknown }).data, accounts: Banks },
    { area: 'customer and supplier accounts', read: () => data(ask('GET', '/transactor-accounts/payment-accounts')), accounts: [Cash, ...Banks] },
    { area: 'expenses', read: () => data(ask('GET', '/expenses/payment-accounts')), accounts: [Cash, ...Banks] },
    { area: 'fixed assets', read: () => (data(ask('GET', '/fixed-assets/catalogue')) as { paymentAccounts: unknown }).paymentAccounts, accounts: [Cash, ...Banks] },
    {
      area: 'accounting',
      read: () => (data(ask('GET', '/accounting/catalogue')) as { accounts: { typeId: number }[] }).accounts.filter((account) => account.typeId === 1 || account.typeId === 2),
      accounts: [Cash, ...Banks],
    },
  ])('$area answers the same accounts', ({ read, accounts }) => {
    expect(named(read())).toEqual(accounts)
  })

  it('types cash and bank the same way for customer accounts and accounting', () => {
    const typed = (rows: unknown) => (rows as { accountId: number; typeId: number }[]).map(({ accountId, typeId }) => [accountId, typeId])
    const chart = (data(ask('GET', '/accounting/catalogue')) as { accounts: { typeId: number }[] }).accounts.filter((account) => account.typeId !== 0)
    expect(typed(data(ask('GET', '/transactor-accounts/payment-accounts')))).toEqual([[1, 1], [21, 2], [24, 2]])
    expect(typed(chart)).toEqual([[1, 1], [21, 2], [24, 2]])
  })
})
