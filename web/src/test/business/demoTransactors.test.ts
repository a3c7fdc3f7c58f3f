import { beforeEach, describe, expect, it } from 'vitest'
import { data, demoRoutes, type Ask } from './demoRoutes.ts'

// The demonstration business's suppliers are transactor accounts beside its
// customers: a supplier a purchase creates is among the accounts, the
// purchases' suppliers, the suppliers report, the reports' transactor filter
// and the accounting entries' customers and suppliers, by one id.

let ask: Ask
const today = '2026-12-17'

beforeEach(() => {
  ask = demoRoutes(() => Date.parse(`${today}T09:00:00`)).ask
  // As the purchase wizard's "New Supplier" sends it.
  ask('POST', '/suppliers', { fullName: 'Lagos Mills', address: '3 Quay Road', mobileNo: '08031234567', emailAddress: null, rep: null })
})

type Row = Record<string, unknown>
const pairs = (rows: unknown, id: string, name: string) => (rows as Row[]).map((row) => [row[id], row[name]])
const Customers = [[17, 'Walk-in Customer'], [18, 'Amaka Obi'], [20, 'Chidi "Big" Eze']]
const Suppliers = [[19, 'Bayo Stores'], [22, 'Acme Ltd'], [23, 'Bisi Foods'], [24, 'Lagos Mills']]

// The purchases' supplier list comes as compressed rows.
function supplierList(): unknown[][] {
  const { fields, data: rows } = ask('GET', '/supplies/suppliers').body as { fields: string[]; data: unknown[][] }
  return rows.map((row) => [row[fields.indexOf('SupplierId')], row[fields.indexOf('Name')]])
}

describe("the demonstration business's suppliers and customers", () => {
  it('answers the new supplier as the supplier it created', () => {
    expect(data(ask('POST', '/suppliers', { fullName: 'Kano Oils', address: null, mobileNo: null, emailAddress: null, rep: 'Musa' }))).toMatchObject({ id: 25, fullName: 'Kano Oils', rep: 'Musa' })
  })

  it.each([
    { area: "the purchases' suppliers", read: supplierList, people: Suppliers },
    { area: 'the supplier accounts', read: () => pairs((data(ask('GET', '/transactor-accounts')) as Row[]).filter((row) => row.isSupplier === true), 'transactorId', 'fullName'), people: Suppliers },
    { area: 'the suppliers report', read: () => pairs((data(ask('GET', '/reports/transactor/suppliers-list-page')) as { items: Row[] }).items, 'id', 'party'), people: Suppliers },
    { area: "the reports' transactor filter", read: () => pairs(data(ask('GET', '/reports/filter-options/transactors')), 'id', 'name'), people: [...Customers, ...Suppliers] },
    { area: "the accounting entries' customers and suppliers", read: () => pairs(data(ask('GET', '/accounting/transactors?q=')), 'transactorId', 'name'), people: [...Customers, ...Suppliers] },
  ])('$area are the accounts, the new supplier among them', ({ read, people }) => {
    expect(read()).toEqual(people)
  })

  it("keeps the reports to a transactor of the filter's list", () => {
    for (const [reference, name] of [['sale-1', 'Amaka Obi'], ['sale-2', 'Chidi "Big" Eze']]) {
      ask('POST', '/sales', { uniqueReference: reference, storeId: 1, customer: { name }, items: [{ itemId: 2, type: 0, quantity: 1, price: 300 }], payments: [{ type: 0, amount: 300 }] })
    }
    const { items } = data(ask('GET', `/reports/transaction-details?from=${today}T00:00:00&to=${today}T23:59:59&transactorIds=18`)) as { items: Row[] }
    expect(items.map((row) => row.transactor)).toEqual(['Amaka Obi'])
  })
})
