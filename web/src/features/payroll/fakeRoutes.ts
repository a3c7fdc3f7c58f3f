import { envelope, problem, unlessDropped, type FakeRoute } from '../../test/fakeRoute.ts'

// Payroll runs in the fake business service: a generated run pays three staff
// through two payroll banks; approving and completing take effect.
export interface PayrollData {
  runs: {
    payrollId: number
    valueDate: string
    status: number
    wages: { wageId: number; staff: string; bankId: number | null; bank: string; accountNo: string; items: { itemId: number; remarks: string; credit: number; debit: number; canBeIgnored: boolean; ignored?: boolean }[] }[]
  }[]
  // Each completion as received, with its key.
  payments: { payrollId: number; payrollBankId: number | null; cashAccountId: number; idempotencyKey: unknown }[]
  banks: { bankId: number; code: string; name: string }[]
  pensionManagers: { id: number; code: string; name: string }[]
  // Codes of the masters assigned to payroll staff, which cannot be deleted.
  assigned: string[]
  staff: { staffId: number; staff: string; outlet: string; bankId: number; bank: string; accountNo: string }[]
  loans: { loanId: number; staffId: number; staff: string; amount: number; installment: number; amountPaid: number; valueDate: string; startDate: string; status: number }[]
  // Each disbursal as received, with its key.
  disbursals: { loanId: number; idempotencyKey: unknown }[]
  dropReplies: string[]
  nextId: number
}

export const payrollData = (): PayrollData => ({
  runs: [],
  payments: [],
  banks: [{ bankId: 1, code: 'HRB', name: 'Harbour Bank' }, { bankId: 2, code: 'MRT', name: 'Marina Trust' }],
  pensionManagers: [{ id: 1, code: 'PM2', name: 'Keel Pensions' }],
  assigned: ['HRB'],
  staff: [
    { staffId: 11, staff: 'Ann Okafor', outlet: 'Lekki', bankId: 1, bank: 'Harbour Bank', accountNo: '0011223344' },
    { staffId: 12, staff: 'Tunde Bakare', outlet: 'Ikeja', bankId: 2, bank: 'Marina Trust', accountNo: '0099887766' },
  ],
  loans: [],
  disbursals: [],
  dropReplies: [],
  nextId: 40,
})

type Run = PayrollData['runs'][number]

const wagesOf = (start: number): Run['wages'] => [
  { wageId: start + 1, staff: 'Ann Okafor', bankId: 1, bank: 'Harbour Bank', accountNo: '0011223344', items: [{ itemId: start + 11, remarks: 'Basic salary', credit: 150000, debit: 0, canBeIgnored: false }, { itemId: start + 12, remarks: 'Lateness', credit: 0, debit: 2000, canBeIgnored: true }] },
  { wageId: start + 2, staff: 'Tunde Bakare', bankId: 2, bank: 'Marina Trust', accountNo: '0099887766', items: [{ itemId: start + 21, remarks: 'Basic salary', credit: 120000, debit: 0, canBeIgnored: false }] },
  { wageId: start + 3, staff: 'Chidi Obi', bankId: 1, bank: 'Harbour Bank', accountNo: '0055667788', items: [{ itemId: start + 31, remarks: 'Basic salary', credit: 90000, debit: 0, canBeIgnored: false }] },
]

function shape(run: Omit<Run, 'payrollId'> & { payrollId: number | null }) {
  const wages = run.wages.map((wage) => {
    const items = wage.items.filter((item) => item.ignored !== true)
    return { ...wage, items, netPay: items.reduce((sum, item) => sum + item.credit - item.debit, 0) }
  })
  const sum = (pick: (item: Run['wages'][number]['items'][number]) => number) => wages.reduce((total, wage) => total + wage.items.reduce((inner, item) => inner + pick(item), 0), 0)
  return { ...run, wages, staffCount: wages.length, totalAllowance: sum((item) => item.credit), totalDeduction: sum((item) => item.debit), netPay: sum((item) => item.credit - item.debit) }
}

const found = (data: PayrollData, id: string) => data.runs.find((run) => String(run.payrollId) === id)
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
      if (action !== 'disburse') return envelope(true)
      data.disbursals.push({ loanId: loan.loanId, idempotencyKey: body.idempotencyKey })
      return unlessDropped(data.dropReplies, 'POST /payroll/loans/:id/disburse', envelope(true))
    },
  }
}

export const payrollRoutes: FakeRoute<PayrollData>[] = [
  { method: 'GET', path: `${Base}/staff`, answer: (data) => envelope(data.staff) },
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
  loanStep('approve', 0, 1),
  loanStep('reject', 0, null),
  loanStep('disburse', 1, 2),
  ...masterRoutes('banks', (data) => data.banks, (data, body) => ({ bankId: data.nextId++, ...body }), (row) => row.bankId),
  ...masterRoutes('pension-managers', (data) => data.pensionManagers, (data, body) => ({ id: data.nextId++, ...body }), (row) => row.id),
  { method: 'GET', path: `${Base}/runs`, answer: (data) => envelope(data.runs.map((run) => ({ ...shape(run), wages: undefined }))) },
  { method: 'POST', path: `${Base}/runs/preview`, answer: (_data, { body }) => envelope(shape({ payrollId: null, valueDate: String(body.valueDate), status: 0, wages: wagesOf(0) })) },
  {
    method: 'POST',
    path: `${Base}/runs/generate`,
    answer: (data, { body, query }) => {
      const valueDate = String(body.valueDate)
      const pending = data.runs.find((run) => run.valueDate === valueDate && run.status === 0)
      if (pending && query.get('replacePending') !== 'true') return problem(409, 'A pending payroll exists for this month.')
      data.runs = data.runs.filter((run) => run !== pending)
      const payrollId = data.nextId++
      data.runs.push({ payrollId, valueDate, status: 0, wages: wagesOf(payrollId * 100) })
      return envelope(payrollId)
    },
  },
  {
    method: 'GET',
    path: `${Base}/runs/:id`,
    answer: (data, { params }) => {
      const run = found(data, params.id)
      return run ? envelope(shape(run)) : problem(404, 'Payroll not found.')
    },
  },
  {
    method: 'POST',
    path: `${Base}/runs/:id/approve`,
    answer: (data, { params }) => {
      const run = found(data, params.id)
      if (run?.status !== 0) return problem(409, 'Only a pending payroll can be approved.')
      run.status = 1
      return envelope(true)
    },
  },
  {
    method: 'POST',
    path: `${Base}/runs/:id/complete`,
    answer: (data, { params, body }) => {
      const run = found(data, params.id)
      if (run?.status !== 1) return problem(409, 'Only an approved payroll can be paid.')
      run.status = 2
      for (const payment of (body.payments as { payrollBankId: number | null; cashAccountId: number }[] | undefined) ?? []) {
        data.payments.push({ payrollId: run.payrollId, ...payment, idempotencyKey: body.idempotencyKey })
      }
      return unlessDropped(data.dropReplies, 'POST /payroll/runs/:id/complete', envelope(true))
    },
  },
  {
    method: 'POST',
    path: `${Base}/wage-items/:itemId/ignore`,
    answer: (data, { params }) => {
      const item = data.runs.flatMap((run) => (run.status === 0 ? run.wages.flatMap((wage) => wage.items) : [])).find((entry) => String(entry.itemId) === params.itemId)
      if (!item?.canBeIgnored) return problem(400, 'This wage item cannot be ignored')
      item.ignored = true
      return envelope(true)
    },
  },
]
