import { saleTotal } from '../../src/test/tillSales.ts'
import { inPeriod, type FakeRow } from '../../src/features/reports/fakeReportSums.ts'
import type { DemoRecords } from './demoRecords.ts'

// The demonstration business's reports of people: its staff as the staff
// records hold them, with their logs and infractions; its customers and
// suppliers as its accounts hold them; and what each customer bought at the till.

function staffReports(service: DemoRecords): Record<string, () => FakeRow[]> {
  const { staff } = service.screens
  const member = (staffId: number) => staff.staff.find((entry) => entry.staffId === staffId)
  const name = (staffId: number) => {
    const found = member(staffId)
    return found ? `${found.firstName} ${found.lastName}` : ''
  }
  const outlet = (staffId: number) => staff.outlets.find((entry) => entry.id === member(staffId)?.outletId)?.name ?? ''
  return {
    'staff-staff-list': () =>
      staff.staff.map((entry) => ({
        id: entry.staffId,
        staff: name(entry.staffId),
        outlet: outlet(entry.staffId),
        designation: staff.designations.find((designation) => designation.id === entry.designationId)?.description ?? '',
        qualification: staff.qualifications.find((qualification) => qualification.id === entry.qualificationId)?.name ?? '',
        status: entry.disengaged ? 'Disengaged' : entry.active ? 'Active' : 'Inactive',
        mobile: entry.mobileNo,
        email: entry.emailAddress ?? '',
        date: entry.resumedOn,
      })),
    'staff-staff-logs': () => staff.staffLogs.map((log) => ({ id: log.id, date: log.date, staff: name(log.staffId), outlet: outlet(log.staffId), category: log.category, description: log.description, status: log.enteredBy })),
    'staff-infractions': () => staff.infractions.map((infraction) => ({ id: infraction.id, date: infraction.date, staff: name(infraction.staffId), outlet: outlet(infraction.staffId), description: infraction.description, category: infraction.typeId === 0 ? 'Monetary' : 'Conduct', status: infraction.status, value: infraction.value })),
  }
}

function customerReports(service: DemoRecords): Record<string, (query: URLSearchParams) => FakeRow[]> {
  // The accounts as they are at the call: a supplier created since is among them.
  const transactors = () => service.screens.accounts.transactors
  const sales = () => service.reports.tillSales()
  const customers = () => transactors().filter((account) => account.isCustomer === true)
  return {
    'transactor-customers-list': () =>
      customers().map((account) => ({ id: account.transactorId, code: account.customerCode, party: account.fullName, mobile: account.mobileNo, email: account.emailAddress, type: account.isLoyal === true ? 'Loyalty' : 'Regular', amount: account.receivable })),
    'transactor-suppliers-list': () =>
      transactors().filter((account) => account.isSupplier === true).map((account) => ({ id: account.transactorId, party: account.fullName, mobile: account.mobileNo, email: account.emailAddress, address: account.address, description: account.supplierRepresentative ?? '' })),
    'transactor-customer-sales': () =>
      sales().flatMap((sale) =>
        sale.lines.map((line, index) => {
          const amount = Math.round(line.quantity * line.unitPrice * (100 - line.percentDiscount)) / 100
          const code = customers().find((account) => account.fullName === sale.customerName)?.customerCode ?? ''
          return { id: sale.journalId * 100 + index + 1, date: sale.date, reference: sale.receiptNo, party: sale.customerName, code, description: line.description, outlet: sale.outletName ?? '', quantity: line.quantity, amount, value: saleTotal(sale) }
        }),
      ),
    // Over the sales of the period; each customer's date is their last purchase in it.
    'transactor-customer-ranking': (query) => {
      const bought = sales().filter((sale) => inPeriod(query)({ ...sale }))
      return [...new Set(bought.map((sale) => sale.customerName))]
        .map((party, index) => {
          const own = bought.filter((sale) => sale.customerName === party)
          const lines = own.flatMap((sale) => sale.lines)
          // What they paid, and what it was worth before discounts.
          const gross = lines.reduce((total, line) => total + line.quantity * line.unitPrice, 0)
          return { id: index + 1, party, count: own.length, quantity: lines.reduce((total, line) => total + line.quantity, 0), amount: own.reduce((total, sale) => total + saleTotal(sale), 0), value: gross, date: own.at(-1)?.date ?? '' }
        })
        .sort((first, second) => second.amount - first.amount)
    },
  }
}

export const peopleReports = (service: DemoRecords): Record<string, (query: URLSearchParams) => FakeRow[]> => ({ ...staffReports(service), ...customerReports(service) })
