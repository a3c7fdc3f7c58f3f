// The business's people: its staff (those who sign in under the user name
// they carry), its customers and its suppliers. One set every area of the demonstration
// answers from, each in the shape its own read gives, so the member of staff
// paid by the payroll is the one the staff records, the attendance and the
// report filters know, by the same id and name.

export interface StaffMember {
  // A member who signs in has their user's id (the length of their user name).
  staffId: number
  firstName: string
  lastName: string
  username: string | null
  outletId: number
  designationId: number
  attendanceId: string
  attendanceGroupId: number
  // Their pay, when they are on the payroll.
  payroll: { bankId: number; bank: string; accountNo: string; salary: number } | null
}

export interface Customer {
  transactorId: number
  fullName: string
  loyal: boolean
}

const member = (staffId: number, firstName: string, lastName: string, username: string | null, designationId: number, payroll: StaffMember['payroll']): StaffMember => ({
  staffId,
  firstName,
  lastName,
  username,
  outletId: 1,
  designationId,
  attendanceId: `A${String(staffId)}`,
  attendanceGroupId: 1,
  payroll,
})

const paid = (bankId: number, salary: number, staffId: number): StaffMember['payroll'] => ({
  bankId,
  bank: bankId === 1 ? 'Harbour Bank' : 'Marina Trust',
  accountNo: `00${String(staffId).padStart(8, '0')}`,
  salary,
})

export const BusinessStaff: readonly StaffMember[] = [
  member(4, 'Demo', 'Cashier', 'demo', 1, paid(1, 90000, 4)),
  member(10, 'Demo', 'Supervisor', 'supervisor', 1, paid(1, 140000, 10)),
  member(7, 'Demo', 'Manager', 'manager', 1, paid(2, 250000, 7)),
  member(9, 'Demo', 'Front Desk', 'frontdesk', 1, paid(1, 95000, 9)),
  member(6, 'Demo', 'Clinic', 'clinic', 1, paid(2, 180000, 6)),
  member(5, 'Demo', 'Storekeeper', 'stock', 2, paid(1, 100000, 5)),
  member(2, 'Demo', 'Payroll', 'hr', 1, paid(2, 150000, 2)),
  member(12, 'Demo', 'Order Desk', 'onlineorders', 1, paid(1, 90000, 12)),
  // Not yet on the payroll: a candidate to enrol.
  member(21, 'Kola', 'Adeyemi', null, 2, null),
]

export const BusinessCustomers: readonly Customer[] = [
  { transactorId: 17, fullName: 'Walk-in Customer', loyal: false },
  { transactorId: 18, fullName: 'Amaka Obi', loyal: true },
  { transactorId: 20, fullName: 'Chidi "Big" Eze', loyal: false },
]

// Its suppliers are transactor accounts beside its customers, each of its own id.
export const BusinessSuppliers: readonly { transactorId: number; fullName: string; representative: string }[] = [
  { transactorId: 19, fullName: 'Bayo Stores', representative: 'Tunde' },
  { transactorId: 22, fullName: 'Acme Ltd', representative: 'Tunde Bello' },
  { transactorId: 23, fullName: 'Bisi Foods', representative: '' },
]

export const staffName = (staff: StaffMember): string => `${staff.firstName} ${staff.lastName}`

export const staffMemberOf = (username: string): StaffMember | undefined => BusinessStaff.find((staff) => staff.username === username)

const onPayroll = () => BusinessStaff.flatMap((staff) => (staff.payroll ? [{ staff, payroll: staff.payroll }] : []))

// GET /reports/filter-options/staff: {id, name}.
export const staffFilterOptions = () => BusinessStaff.map((staff) => ({ id: staff.staffId, name: staffName(staff) }))

// GET /human-resources/attendance-staff: each with their clocking id and group.
export const attendanceStaff = () => BusinessStaff.map((staff) => ({ staffId: staff.staffId, staff: staffName(staff), attendanceId: staff.attendanceId, groupId: staff.attendanceGroupId, active: true }))

// GET /human-resources/payroll/staff: those enrolled, with their bank and salary.
export const payrollStaff = (outletName: (outletId: number) => string) =>
  onPayroll().map(({ staff, payroll }) => ({
    staffId: staff.staffId,
    staff: staffName(staff),
    outlet: outletName(staff.outletId),
    bankId: payroll.bankId,
    bank: payroll.bank,
    accountNo: payroll.accountNo,
    attendanceGroupId: staff.attendanceGroupId,
    attendanceGroup: 'Head office',
    pensionManagerId: null,
    pensionManager: '',
    pensionAccountNo: '',
    pensionExempt: true,
    salary: payroll.salary,
    premiums: [],
  }))

// GET /human-resources/payroll/staff-candidates: those not yet enrolled.
export const payrollCandidates = (outletName: (outletId: number) => string) =>
  BusinessStaff.filter((staff) => staff.payroll === null).map((staff) => ({ staffId: staff.staffId, staff: staffName(staff), outlet: outletName(staff.outletId) }))

// A payroll run's wages: each enrolled member's basic salary.
export const payrollPayees = () =>
  onPayroll().map(({ staff, payroll }) => ({ staff: staffName(staff), bankId: payroll.bankId, bank: payroll.bank, accountNo: payroll.accountNo, items: [{ remarks: 'Basic salary', credit: payroll.salary, debit: 0, canBeIgnored: false }] }))

// GET /sales/customers: the till's customer list, as fields and rows.
export const tillCustomers = () => ({ fields: ['Id', 'FullName'], rows: BusinessCustomers.map((customer) => [customer.transactorId, customer.fullName]) })
