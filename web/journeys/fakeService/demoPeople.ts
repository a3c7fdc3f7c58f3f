import { attendanceStaff, BusinessStaff, BusinessSuppliers, payrollCandidates, payrollPayees, payrollStaff, staffFilterOptions, tillCustomers, BusinessCustomers } from '../../src/test/business/businessPeople.ts'
import { transactorAccount } from '../../src/features/accounts/fakeRoutes.ts'
import { supplierRows } from '../../src/test/business/supplierRows.ts'
import { compressedRows } from '../../src/test/fakeRoute.ts'
import { staffMember } from '../../src/features/staff/fakeRoutes.ts'
import type { ReportFakeData } from '../../src/features/reports/fakeRoutes.ts'
import type { ScreenData } from './screenData.ts'

// The demonstration business's people: its staff records, payroll,
// attendance and report filters hold the one staff of the business, and its
// customer accounts and the till's customer list its one set of customers;
// its suppliers are accounts among them, which the purchases list and create.
// The reports' transactor filter and the accounting entries name those accounts.
// What each area kept of its own people (logs, loans, adjustments) goes with them.

export function shareDemoPeople(screens: ScreenData, reports: Pick<ReportFakeData, 'choices' | 'supplierList'>, outlets: readonly { id: number; name: string }[]): void {
  const outletName = (outletId: number) => outlets.find((outlet) => outlet.id === outletId)?.name ?? ''
  Object.assign(screens.staff, {
    staff: BusinessStaff.map((staff) => staffMember(staff.staffId, staff.firstName, staff.lastName, { username: staff.username ?? undefined, outletId: staff.outletId, designationId: staff.designationId, attendanceId: staff.attendanceId })),
    outlets: outlets.map(({ id, name }) => ({ id, name })),
    staffLogs: [],
    infractions: [],
    driverJobs: [],
  })
  Object.assign(screens.payroll, { staff: payrollStaff(outletName), candidates: payrollCandidates(outletName), payees: payrollPayees(), wageHistory: [], loans: [], adjustments: [], exemptions: [] })
  Object.assign(screens.attendance, { staff: attendanceStaff(), logs: [], grants: [] })
  reports.choices = { ...reports.choices, staff: staffFilterOptions }

  const customers = BusinessCustomers.map((customer) => transactorAccount(customer.transactorId, customer.fullName, customer.loyal ? { isLoyal: true } : {}))
  const suppliers = BusinessSuppliers.map((supplier) => transactorAccount(supplier.transactorId, supplier.fullName, { isCustomer: false, isSupplier: true, customerCode: '', supplierRepresentative: supplier.representative }))
  screens.accounts.transactors = [...customers, ...suppliers]
  Object.assign(screens.customers, tillCustomers())
  const { accounts } = screens
  screens.purchasing.suppliers = () => supplierRows(accounts.transactors)
  reports.supplierList = () => compressedRows(supplierRows(accounts.transactors))
  const named = () => accounts.transactors.map((account) => ({ id: Number(account.transactorId), name: String(account.fullName) }))
  reports.choices = { ...reports.choices, transactors: named }
  screens.accounting.transactors = () => named().map(({ id, name }) => ({ transactorId: id, name }))
}
