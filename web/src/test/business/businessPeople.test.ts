import { describe, expect, it } from 'vitest'
import { data, demoRoutes } from './demoRoutes.ts'

// The demonstration business has one staff and one set of customers: each
// area's own read answers the same people, by the same id and name.

const Staff = [[4, 'Demo Cashier'], [10, 'Demo Supervisor'], [7, 'Demo Manager'], [9, 'Demo Front Desk'], [6, 'Demo Clinic'], [5, 'Demo Storekeeper'], [2, 'Demo Payroll'], [12, 'Demo Order Desk'], [21, 'Kola Adeyemi']]
// All but Kola Adeyemi, who is still to be enrolled.
const Enrolled = Staff.slice(0, -1)
const Customers = [[17, 'Walk-in Customer'], [18, 'Amaka Obi'], [20, 'Chidi "Big" Eze']]

type Row = Record<string, unknown>
const pairs = (rows: unknown, id: string, name: string) => (rows as Row[]).map((row) => [row[id], row[name]])

describe("the demonstration business's people", () => {
  const { ask } = demoRoutes(() => Date.parse('2026-12-18T09:00:00'))
  const payroll = '/human-resources/payroll'

  it.each([
    { area: 'the staff records', read: () => pairs(data(ask('GET', '/staff')), 'staffId', 'fullName'), people: Staff },
    { area: 'the attendance', read: () => pairs(data(ask('GET', '/human-resources/attendance-staff')), 'staffId', 'staff'), people: Staff },
    { area: "the reports' staff filter", read: () => pairs(data(ask('GET', '/reports/filter-options/staff')), 'id', 'name'), people: Staff },
    {
      area: "the payroll's enrolled staff and candidates",
      read: () => [...pairs(data(ask('GET', `${payroll}/staff`)), 'staffId', 'staff'), ...pairs(data(ask('GET', `${payroll}/staff-candidates`)), 'staffId', 'staff')],
      people: Staff,
    },
    {
      area: "a payroll run's wages",
      read: () => {
        const id = data(ask('POST', `${payroll}/runs/generate`, { valueDate: '2026-12-31T00:00:00' })) as number
        return (data(ask('GET', `${payroll}/runs/${String(id)}`)) as { wages: Row[] }).wages.map((wage) => wage.staff)
      },
      people: Enrolled.map(([, name]) => name),
    },
    { area: 'the customer accounts', read: () => pairs((data(ask('GET', '/transactor-accounts')) as Row[]).filter((row) => row.isCustomer === true), 'transactorId', 'fullName'), people: Customers },
    { area: "the till's customers", read: () => (ask('GET', '/sales/customers').body as { data: unknown[][] }).data, people: Customers },
  ])('$area answer the same people', ({ read, people }) => {
    expect(read()).toEqual(people)
  })
})
