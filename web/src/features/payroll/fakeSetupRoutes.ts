import { envelope, problem, type FakeRoute } from '../../test/fakeRoute.ts'
import type { PayrollData } from './fakeRoutes.ts'

// The payroll set-up in the fake business service: enrolled staff, banks,
// pension managers, adjustments and staff loans.
const Base = '/human-resources/payroll'

interface Master {
  code: string
  name: string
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
  { method: 'GET', path: `${Base}/loans`, answer: (data) => envelope(data.loans) },
  {
    method: 'POST',
    path: `${Base}/loans`,
    answer: (data, { body }) => {
      const member = data.staff.find((entry) => entry.staffId === body.staffId)
      if (!member) return problem(400, 'The staff member is not on payroll.')
      const loanId = data.nextId++
      data.loans.push({ loanId, staffId: member.staffId, staff: member.staff, amount: Number(body.amount), installment: Number(body.installment), amountPaid: 0, valueDate: String(body.valueDate), startDate: String(body.startDate), status: 0 })
      return envelope(loanId)
    },
  },
  {
    method: 'GET',
    path: `${Base}/adjustments`,
    answer: (data, { query }) => {
      const applied = query.get('applied')
      return envelope(data.adjustments.filter((entry) => applied === null || String(entry.applied) === applied))
    },
  },
  {
    method: 'POST',
    path: `${Base}/adjustments`,
    answer: (data, { body }) => {
      const member = data.staff.find((entry) => entry.staffId === body.staffId)
      if (!member) return problem(400, 'The staff member is not on payroll.')
      const adjustmentId = data.nextId++
      data.adjustments.push({ adjustmentId, staffId: member.staffId, staff: member.staff, remarks: String(body.remarks), credit: Number(body.credit), debit: Number(body.debit), date: String(body.date), applied: false })
      return envelope(adjustmentId)
    },
  },
  {
    method: 'PUT',
    path: `${Base}/adjustments/:id`,
    answer: (data, { params, body }) => {
      const entry = data.adjustments.find((adjustment) => String(adjustment.adjustmentId) === params.id)
      if (entry?.applied !== false) return problem(409, 'Applied inputs cannot be changed.')
      Object.assign(entry, { remarks: String(body.remarks), credit: Number(body.credit), debit: Number(body.debit), date: String(body.date) })
      return envelope(true)
    },
  },
  {
    method: 'DELETE',
    path: `${Base}/adjustments/:id`,
    answer: (data, { params }) => {
      const entry = data.adjustments.find((adjustment) => String(adjustment.adjustmentId) === params.id)
      if (entry?.applied !== false) return problem(409, 'Applied inputs cannot be deleted.')
      data.adjustments.splice(data.adjustments.indexOf(entry), 1)
      return envelope(true)
    },
  },
  loanStep('approve', 0, 1),
  loanStep('reject', 0, null),
  loanStep('disburse', 1, 2),
  ...masterRoutes('banks', (data) => data.banks, (data, body) => ({ bankId: data.nextId++, ...body }), (row) => row.bankId),
  ...masterRoutes('pension-managers', (data) => data.pensionManagers, (data, body) => ({ id: data.nextId++, ...body }), (row) => row.id),
]
