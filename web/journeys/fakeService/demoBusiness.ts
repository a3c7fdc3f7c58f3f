import { RoleRules } from '../../src/platform/auth/roles.ts'
import { staffMemberOf } from '../../src/test/business/businessPeople.ts'
import { shareTillCatalogue } from './demoCatalogue.ts'
import { computeDemoDashboard } from './demoDashboard.ts'
import { demoStores, placeStores, SecondOutlet, shareDemoStock } from './demoStock.ts'
import { DemoMenu } from './demoMenu.ts'
import type { FakeBusiness } from './businessModel.ts'
import { shareDemoPeople } from './demoPeople.ts'
import { shareDemoReports } from './demoReports.ts'
import type { FakeService } from './fakeService.ts'

// The demonstration business a new user tries the till with: two outlets, a
// device choosing one at its first start and keeping it (until set-up is
// started afresh), a sign-in filled in for its cashier, a supervisor who approves
// at the till, a manager, a catalogue to sell from and every built screen in
// the menu. Its receipts print (the demo's own print server keeps them as PDF).
export const DemoBusinessId = 'demo'
export const DemoUser = { username: 'demo', password: 'demo' }
export const DemoSupervisor = { username: 'supervisor', password: 'supervisor' }
export const DemoManager = { username: 'manager', password: 'manager' }

// The sign-in's user id is its user name's length (the fake's rule): the cashier's day is kept under it.
const CashierId = DemoUser.username.length

export const ManagerRoles: readonly number[] = [...new Set([27, 162, ...Object.values(RoleRules).flat()])].sort((a, b) => a - b)

// Staff of one trade each, their password their user name (each name of its own length, so of its own id).
const R = RoleRules
export const DemoStaff: readonly { username: string; roles: readonly number[] }[] = [
  { username: 'frontdesk', roles: [...R.reservations, ...R.rooms, ...R.housekeeping, ...R.kitchen, ...R.guestAccounts, ...R.guestCustomers] },
  { username: 'clinic', roles: [...R.clinicAppointments, ...R.clinicConsultations, ...R.patientRecords, ...R.labTests, ...R.labResults, ...R.patientAccounts] },
  { username: 'stock', roles: [...R.stockView, ...R.stockAdjustment, ...R.stockTransfers, ...R.costView, ...R.supplyPayments] },
  { username: 'hr', roles: [...R.payroll, ...R.staffLoans, ...R.payrollManagement, ...R.attendance, ...R.staffLogs] },
  { username: 'onlineorders', roles: [...R.brisklaneOrders, ...R.invoiceFulfilment] },
]

export const demoBusinessRecord = (): FakeBusiness => ({
  businessId: DemoBusinessId,
  hostName: DemoBusinessId,
  businessName: 'Quillmar Demo Shop',
  isDemo: true,
  keepsChosenOutlet: true,
  requiresDeviceRegistration: false,
  allowsPasswordChanges: false,
  outlets: [
    { id: 1, name: 'Demo Outlet', devices: [] },
    { id: SecondOutlet.id, name: SecondOutlet.name, devices: [] },
  ],
})

export function addDemoBusiness(service: FakeService): void {
  service.business.businesses.set(DemoBusinessId, demoBusinessRecord())
  // Each user is a member of the business's staff, by the staff's name for them.
  const person = (account: { username: string; password: string }, roleString: string) => {
    const { firstName = account.username, lastName = '' } = staffMemberOf(account.username) ?? {}
    service.business.users.set(account.username, { ...account, firstName, lastName, roleString, passwordStatus: 1 })
  }
  person(DemoUser, '12, 20, 27, 30, 49')
  person(DemoSupervisor, '12, 20, 27, 30, 49, 15, 116, 120, 145, 167')
  // The manager runs the whole business: every role a screen or action asks for, and the sales
  // margins (162), the reports' cost and profit of what the till sells.
  person(DemoManager, ManagerRoles.join(', '))
  for (const staff of DemoStaff) person({ username: staff.username, password: staff.username }, staff.roles.join(', '))
  service.business.menu = DemoMenu
  service.screens.approvers = [{ id: DemoSupervisor.username.length, ...DemoSupervisor, name: 'Demo Supervisor', mayApprove: true }]
  service.screens.settingsDocument.config = {
    ...service.screens.settingsDocument.config,
    companyName: 'Quillmar Demo Shop',
    address: '1 Market Road',
    phoneNo: '0800 000 0000',
    showProductImages: false,
    // Receipts print on completion, onto the demo's print server.
    defaultReceipt: 1,
  }
  service.screens.cash.cashier = { ...service.screens.cash.cashier, staffId: CashierId, staffName: 'Demo Cashier', outletId: 1, outlet: 'Demo Outlet' }
  service.screens.cash.evacuations = service.screens.cash.evacuations.map((entry) => ({ ...entry, staffId: CashierId }))
  service.sales.seed(60)
  shareTillCatalogue(service)
  placeStores(service.sales)
  const outlets = service.business.businesses.get(DemoBusinessId)?.outlets ?? []
  const stores = demoStores(service.sales, (outletId) => outlets.find((outlet) => outlet.id === outletId)?.name ?? '')
  shareDemoStock(service.screens, service.sales, stores)
  startEmptyDay(service)
  shareDemoReports(service, stores)
  shareDemoPeople(service.screens, service.reports, outlets)
  computeDemoDashboard(service, stores)
}

// The demo's day starts empty: its reports, refunds and cash show only what it records.
export function startEmptyDay(service: Pick<FakeService, 'screens' | 'sales'>): void {
  service.sales.book.earlier.length = 0
  Object.assign(service.screens.purchasing, { supplies: [], supplyItems: {}, supplyTransfers: {}, orders: [] })
  Object.assign(service.screens.expenses, { expenses: [], schedules: [], scheduleLogs: [] })
}
