import { envelope, problem, unlessDropped, type FakeRoute } from '../../test/fakeRoute.ts'
import type { PayrollData } from './fakePayrollData.ts'

// The payroll set-up in the fake business service: enrolled staff, banks,
// pension managers, adjustments, exemptions and staff loans.
const Base = '/human-resources/payroll'

interface Master {
  code: string
  name: string
}

interface Input {
  staffId: number
  staff: string
  applied: boolean
}

// The list, save and delete routes of one kind of payroll input; only a pending input changes.
function inputRoutes<Row extends Input, Fields extends object>(
  path: string,
  rows: (data: PayrollData) => Row[],
  idOf: (row: Row) => number,
  fieldsOf: (body: Record<string, unknown>) => Fields,
  make: (id: number, staff: { staffId: number; staff: string }, fields: Fields) => Row,
): FakeRoute<PayrollData>[] {
  const pending = (data: PayrollData, id: string) => rows(data).find((row) => String(idOf(row)) === id && !row.applied)
  return [
    {
      method: 'GET',
      path: `${Base}/${path}`,
      answer: (data, { query }) => {
        const applied = query.get('applied')
        return envelope(rows(data).filter((entry) => applied === null || String(entry.applied) === applied))
      },
    },
    {
      method: 'POST',
      path: `${Base}/${path}`,
      answer: (data, { body }) => {
        const member = data.staff.find((entry) => entry.staffId === body.staffId)
        if (!member) return problem(400, 'The staff member is not on payroll.')
        const id = data.nextId++
        rows(data).push(make(id, { staffId: member.staffId, staff: member.staff }, fieldsOf(body)))
        return envelope(id)
      },
    },
    {
      method: 'PUT',
      path: `${Base}/${path}/:id`,
      answer: (data, { params, body }) => {
        const entry = pending(data, params.id)
        if (!entry) return problem(409, 'Applied inputs cannot be changed.')
        Object.assign(entry, fieldsOf(body))
        return envelope(true)
      },
    },
    {
      method: 'DELETE',
      path: `${Base}/${path}/:id`,
      answer: (data, { params }) => {
        const entry = pending(data, params.id)
        if (!entry) return problem(409, 'Applied inputs cannot be deleted.')
        rows(data).splice(rows(data).indexOf(entry), 1)
        return envelope(true)
      },
    },
  ]
}

// The list, save and delete routes of one code-and-name master.
function masterRoutes<Row extends Master>(path: string, rows: (data: PayrollData) => Row[], make: (data: PayrollData, body: Master) => Row, idOf: (row: Row) => number): FakeRoute<PayrollData>[] {
  const bodyOf = (body: Record<string, unknown>): Master => ({ code: typeof body.code === 'string' ? body.code : '', name: typeof body.name === 'string' ? body.name : '' })
  const find = (data: PayrollData, id: string) => rows(data).find((row) => String(idOf(row)) === id)
  return [
    { method: 'GET', path: `${Base}/${path}`, answer: (data) => envelope(rows(data)) },
    {
      method: 'POST',
      path: `${Base}/${path}`,
      answer: (data, { body }) => {
        const row = make(data, bodyOf(body))
        rows(data).push(row)
        return envelope(idOf(row))
      },
    },
    {
      method: 'PUT',
      path: `${Base}/${path}/:id`,
      answer: (data, { params, body }) => {
        const row = find(data, params.id)
        if (!row) return problem(404, 'Record not found.')
        Object.assign(row, bodyOf(body))
        return envelope(true)
      },
    },
    {
      method: 'DELETE',
      path: `${Base}/${path}/:id`,
      answer: (data, { params }) => {
        const row = find(data, params.id)
        if (!row) return problem(404, 'Record not found.')
        if (data.assigned.includes(row.code)) return problem(409, 'Assigned to payroll staff.')
        rows(data).splice(rows(data).indexOf(row), 1)
        return envelope(true)
      },
    },
  ]
}

const loanOf = (data: PayrollData, id: string) => data.loans.find((loan) => String(loan.loanId) === id)

// Moves a loan from one state to the next (a rejected one leaves the list); any other state is refused.
function loanStep(action: string, from: number, to: number | null): FakeRoute<PayrollData> {
  return {
    method: 'POST',
    path: `${Base}/loans/:id/${action}`,
    answer: (data, { params, body }) => {
      const loan = loanOf(data, params.id)
      if (loan?.status !== from) return problem(409, 'The loan is not in a state for this.')
      if (to === null) data.loans.splice(data.loans.indexOf(loan), 1)
      else loan.status = to
      if (action === 'disburse') data.disbursals.push({ loanId: loan.loanId, idempotencyKey: body.idempotencyKey })
      return envelope(true)
    },
  }
}

export const payrollSetupRoutes: FakeRoute<PayrollData>[] = [
  { method: 'GET', path: `${Base}/staff`, answer: (data) => envelope(data.staff) },
  { method: 'GET', path: `${Base}/staff-candidates`, answer: (data) => envelope(data.candidates) },
  {
    method: 'PUT',
    path: `${Base}/staff`,
    answer: (data, { body }) => {
      const candidate = data.candidates.find((entry) => entry.staffId === body.staffId)
      const member = data.staff.find((entry) => entry.staffId === body.staffId)
      const bank = data.banks.find((entry) => entry.bankId === body.bankId)
      if ((!candidate && !member) || !bank) return problem(400, 'Check the staff member and bank.')
      const manager = data.pensionManagers.find((entry) => entry.id === body.pensionManagerId)
      const saved = {
        staffId: Number(body.staffId),
        staff: member?.staff ?? candidate?.staff ?? '',
        outlet: member?.outlet ?? candidate?.outlet ?? '',
        bankId: bank.bankId,
        bank: bank.name,
        accountNo: String(body.accountNo),
        attendanceGroupId: Number(body.attendanceGroupId),
        attendanceGroup: body.attendanceGroupId === 2 ? 'Warehouse' : 'Head office',
        pensionManagerId: manager?.id ?? null,
        pensionManager: manager?.name ?? '',
        pensionAccountNo: String(body.pensionAccountNo),
        pensionExempt: body.pensionExempt === true,
        salary: member?.salary ?? 0,
        premiums: Array.isArray(body.premiums) ? (body.premiums as unknown[]) : [],
      }
      data.staff = [...data.staff.filter((entry) => entry !== member), saved]
      data.candidates = data.candidates.filter((entry) => entry !== candidate)
      return envelope(true)
    },
  },
  { method: 'GET', path: `${Base}/premiums`, answer: (data) => envelope(data.premiums) },
  {
    method: 'DELETE',
    path: `${Base}/staff/:staffId`,
    answer: (data, { params }) => {
      const member = data.staff.find((entry) => String(entry.staffId) === params.staffId)
      if (!member) return problem(404, 'The staff member is not on payroll.')
      if (data.wageHistory.includes(member.staffId)) return problem(409, 'The staff member has wages in past payrolls.')
      data.staff = data.staff.filter((entry) => entry !== member)
      data.candidates.push({ staffId: member.staffId, staff: member.staff, outlet: member.outlet })
      return envelope(true)
    },
  },
  { method: 'GET', path: `${Base}/loans`, answer: (data) => envelope(data.loans) },
  {
    method: 'POST',
    path: `${Base}/loans`,
    answer: (data, { body }) => {
      const member = data.staff.find((entry) => entry.staffId === body.staffId)
      if (!member) return problem(400, 'The staff member is not on payroll.')
      const loanId = data.nextId++
      data.loans.push({ loanId, staffId: member.staffId, staff: member.staff, amount: Number(body.amount), installment: Number(body.installment), amountPaid: 0, valueDate: String(body.valueDate), startDate: String(body.startDate), status: 0 })
      return unlessDropped(data.dropReplies, 'POST /payroll/loans', envelope(loanId))
    },
  },
  ...inputRoutes(
    'adjustments',
    (data) => data.adjustments,
    (row) => row.adjustmentId,
    (body) => ({ remarks: String(body.remarks), credit: Number(body.credit), debit: Number(body.debit), date: String(body.date) }),
    (adjustmentId, staff, fields) => ({ adjustmentId, ...staff, ...fields, applied: false }),
  ),
  ...inputRoutes(
    'exemptions',
    (data) => data.exemptions,
    (row) => row.id,
    (body) => ({ description: String(body.description), type: Number(body.type), date: String(body.date) }),
    (id, staff, fields) => ({ id, ...staff, ...fields, applied: false }),
  ),
  loanStep('approve', 0, 1),
  loanStep('reject', 0, null),
  loanStep('disburse', 1, 2),
  ...masterRoutes('banks', (data) => data.banks, (data, body) => ({ bankId: data.nextId++, ...body }), (row) => row.bankId),
  ...masterRoutes('pension-managers', (data) => data.pensionManagers, (data, body) => ({ id: data.nextId++, ...body }), (row) => row.id),
]
