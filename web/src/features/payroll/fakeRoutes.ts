import { envelope, problem, unlessDropped, type FakeRoute } from '../../test/fakeRoute.ts'
import type { PayrollData } from './fakePayrollData.ts'
import { payrollSetupRoutes } from './fakeSetupRoutes.ts'

export type { PayrollData } from './fakePayrollData.ts'

export const payrollData = (): PayrollData => ({
  runs: [],
  payees: [
    { staff: 'Ann Okafor', bankId: 1, bank: 'Harbour Bank', accountNo: '0011223344', items: [{ remarks: 'Basic salary', credit: 150000, debit: 0, canBeIgnored: false }, { remarks: 'Lateness', credit: 0, debit: 2000, canBeIgnored: true }] },
    { staff: 'Tunde Bakare', bankId: 2, bank: 'Marina Trust', accountNo: '0099887766', items: [{ remarks: 'Basic salary', credit: 120000, debit: 0, canBeIgnored: false }] },
    { staff: 'Chidi Obi', bankId: 1, bank: 'Harbour Bank', accountNo: '0055667788', items: [{ remarks: 'Basic salary', credit: 90000, debit: 0, canBeIgnored: false }] },
  ],
  payments: [],
  banks: [{ bankId: 1, code: 'HRB', name: 'Harbour Bank' }, { bankId: 2, code: 'MRT', name: 'Marina Trust' }],
  pensionManagers: [{ id: 1, code: 'PM2', name: 'Keel Pensions' }],
  assigned: ['HRB'],
  staff: [
    { staffId: 11, staff: 'Ann Okafor', outlet: 'Lekki', bankId: 1, bank: 'Harbour Bank', accountNo: '0011223344', attendanceGroupId: 1, attendanceGroup: 'Head office', pensionManagerId: 1, pensionManager: 'Keel Pensions', pensionAccountNo: 'PEN-1', pensionExempt: false, salary: 150000, premiums: [{ premiumId: 3, credit: 20000, debit: 0 }] },
    { staffId: 12, staff: 'Tunde Bakare', outlet: 'Ikeja', bankId: 2, bank: 'Marina Trust', accountNo: '0099887766', attendanceGroupId: 1, attendanceGroup: 'Head office', pensionManagerId: null, pensionManager: '', pensionAccountNo: '', pensionExempt: true, salary: 120000, premiums: [] },
  ],
  candidates: [{ staffId: 13, staff: 'Chidi Obi', outlet: 'Lekki' }],
  premiums: [
    { premiumId: 3, description: 'Housing allowance' },
    { premiumId: 4, description: 'Transport allowance' },
    { premiumId: 5, description: 'Union dues' },
  ],
  wageHistory: [11],
  loans: [],
  adjustments: [{ adjustmentId: 5, staffId: 12, staff: 'Tunde Bakare', remarks: 'October overtime', credit: 8000, debit: 0, date: '2026-10-31', applied: true }],
  exemptions: [
    { id: 6, staffId: 11, staff: 'Ann Okafor', description: 'Traffic on the bridge', type: 0, date: '2026-12-15', applied: false },
    { id: 7, staffId: 12, staff: 'Tunde Bakare', description: 'Quarter-end count', type: 1, date: '2026-11-28', applied: true },
  ],
  disbursals: [],
  dropReplies: [],
  nextId: 40,
})

type Run = PayrollData['runs'][number]

// Each payee's wage, numbered from the run's own start.
const wagesOf = (data: PayrollData, start: number): Run['wages'] =>
  data.payees.map((payee, index) => ({ ...payee, wageId: start + index + 1, items: payee.items.map((item, at) => ({ ...item, itemId: start + (index + 1) * 10 + at + 1 })) }))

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

export const payrollRoutes: FakeRoute<PayrollData>[] = [
  ...payrollSetupRoutes,
  { method: 'GET', path: `${Base}/runs`, answer: (data) => envelope(data.runs.map((run) => ({ ...shape(run), wages: undefined }))) },
  { method: 'POST', path: `${Base}/runs/preview`, answer: (data, { body }) => envelope(shape({ payrollId: null, valueDate: String(body.valueDate), status: 0, wages: wagesOf(data, 0) })) },
  {
    method: 'POST',
    path: `${Base}/runs/generate`,
    answer: (data, { body, query }) => {
      const valueDate = String(body.valueDate)
      const pending = data.runs.find((run) => run.valueDate === valueDate && run.status === 0)
      if (pending && query.get('replacePending') !== 'true') return problem(409, 'A pending payroll exists for this month.')
      data.runs = data.runs.filter((run) => run !== pending)
      const payrollId = data.nextId++
      data.runs.push({ payrollId, valueDate, status: 0, wages: wagesOf(data, payrollId * 100) })
      return unlessDropped(data.dropReplies, 'POST /payroll/runs/generate', envelope(payrollId))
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
