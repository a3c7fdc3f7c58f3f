import { beforeEach, describe, expect, it } from 'vitest'
import { data, demoRoutes, type Ask } from './demoRoutes.ts'

// The demonstration business's staff and customer reports are its records:
// a member of staff added shows in the staff list, and what a customer bought
// at the till in their sales and their ranking.

let ask: Ask
const today = '2026-12-17'

beforeEach(() => {
  const clock = Date.parse(`${today}T09:00:00`)
  ask = demoRoutes(() => clock).ask
})

const rows = (path: string) => (data(ask('GET', path)) as { items: Record<string, unknown>[] }).items

describe("the demonstration business's staff and customer reports", () => {
  it('lists a member of staff as the staff records hold them', () => {
    const before = rows('/reports/staff/staff-list-page').length
    ask('POST', '/staff', { firstName: 'Kemi', lastName: 'Ade', mobileNo: '08030000001', emailAddress: 'kemi@example.com', address: '', qualificationId: 1, designationId: 2, outletId: 5, resumedOn: `${today}T00:00:00` })
    const listed = rows('/reports/staff/staff-list-page')
    expect(listed).toHaveLength(before + 1)
    expect(listed.find((row) => row.staff === 'Kemi Ade')).toMatchObject({ designation: 'Storekeeper', qualification: 'B.Sc.', mobile: '08030000001', status: 'Active' })
  })

  it("lists what a customer bought at the till, and ranks them by what they paid", () => {
    const sell = (reference: string, customer: string, amount: number) =>
      ask('POST', '/sales', { uniqueReference: reference, storeId: 1, customer: { name: customer }, items: [{ itemId: 2, type: 0, quantity: 1, price: amount }], payments: [{ type: 0, amount }] })
    sell('sale-1', 'Amaka Obi', 300)
    sell('sale-2', 'Amaka Obi', 200)
    sell('sale-3', 'Bayo Stores', 400)
    const period = `from=${today}&to=${today}`
    expect(rows(`/reports/transactor/customer-sales-page?${period}&search=amaka`).map((row) => [row.party, row.code, row.quantity, row.amount])).toEqual([['Amaka Obi', 'C18', 1, 300], ['Amaka Obi', 'C18', 1, 200]])
    expect(rows(`/reports/transactor/customer-ranking-page?${period}`).map((row) => [row.party, row.count, row.amount])).toEqual([['Amaka Obi', 2, 500], ['Bayo Stores', 1, 400]])
    expect(rows('/reports/transactor/customer-ranking-page?from=2026-12-01&to=2026-12-16')).toEqual([])
  })
})
