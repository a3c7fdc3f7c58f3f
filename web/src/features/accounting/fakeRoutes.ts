import { envelope, problem, type FakeAnswer, type FakeRoute } from '../../test/fakeRoute.ts'
import { chartMoneyAccounts } from '../../test/business/moneyAccounts.ts'

// The accounting endpoints of the fake business service. Each write is kept
// once per requestId; `conflictNext` answers the next write with a 409 and
// `dropNext` applies the next write and then cuts the connection.
export interface AccountingData {
  capabilities: Record<string, boolean>
  postingEnabled: boolean
  accounts: { accountId: number; description: string; nominalId: number; typeId: number; accountHeadId: number }[]
  journals: { journalId: number; receiptNo: string; date: string; remarks: string; debit: number; credit: number; reversed: boolean; reconciled: boolean }[]
  bankDeposits: { reference: string; date: string; paidBy: string; account: string; amount: number; statusId: number }[]
  cheques: { id: number; number: string; direction: number; amount: number; stage: number }[]
  loans: FakeLoan[]
  audit: Record<number, { when: string; who: string; action: string; reference: string }[]>
  // The customers and suppliers an entry may name.
  transactors: () => readonly { transactorId: number; name: string }[]
  requests: Map<string, unknown>
  writes: Record<string, unknown>[]
  // The requestId of every write that arrived, refused ones too.
  seen: unknown[]
  conflictNext: boolean
  dropNext: boolean
  // Months whose tax schedule the service fails to calculate.
  failingTaxMonths: string[]
}

interface FakeLoan {
  journalId: number
  principal: number
  outstanding: number
  reversed: boolean
  schedule: { number: number; dueDate: string; principal: number; interest: number; total: number; remainingPrincipal: number }[]
  repayments: { id: number; journalId: number; reversed: boolean; principal: number; interest: number }[]
}

export const accountingData = (): AccountingData => ({
  capabilities: { accounts: true, bank: true, bankPayments: true, cheques: true, journal: true, payments: true, tax: true, loans: true, authorize: true, reconcile: true },
  postingEnabled: true,
  accounts: [
    ...chartMoneyAccounts(),
    { accountId: 20, description: 'Sales', nominalId: 2, typeId: 0, accountHeadId: 4 },
    { accountId: 22, description: 'Office Rent', nominalId: 3, typeId: 0, accountHeadId: 5 },
    { accountId: 23, description: 'Harbour Loan', nominalId: 4, typeId: 0, accountHeadId: 6 },
  ],
  journals: [],
  bankDeposits: [],
  cheques: [],
  loans: [],
  audit: {},
  transactors: () => [
    { transactorId: 301, name: 'Brightway Stores' },
    { transactorId: 302, name: 'Kestrel Supplies' },
  ],
  requests: new Map(),
  writes: [],
  seen: [],
  conflictNext: false,
  dropNext: false,
  failingTaxMonths: [],
})

const ChequeStages = [
  { value: 0, name: 'Received', allowedNextStages: [1], requiresPaymentAuthorization: false },
  { value: 1, name: 'Lodged', allowedNextStages: [2, 3], requiresPaymentAuthorization: false },
  { value: 2, name: 'Cleared', allowedNextStages: [], requiresPaymentAuthorization: true },
  { value: 3, name: 'Bounced', allowedNextStages: [], requiresPaymentAuthorization: false },
]

// One write per requestId: a repeat answers what the first did.
// A `refusal` is answered as a 400 without keeping the requestId, as the service's checks do.
function once(data: AccountingData, body: Record<string, unknown>, apply: () => unknown, refusal?: string): FakeAnswer {
  data.seen.push(body.requestId)
  if (data.conflictNext) {
    data.conflictNext = false
    return problem(409, 'This entry was changed by someone else. The list has been reloaded.')
  }
  const requestId = body.requestId
  if (typeof requestId !== 'string' || requestId === '') return problem(400, 'A requestId is required.')
  if (refusal !== undefined) return problem(400, refusal)
  if (!data.requests.has(requestId)) {
    data.writes.push(body)
    data.requests.set(requestId, apply())
  }
  const answer = envelope(data.requests.get(requestId))
  if (data.dropNext) {
    data.dropNext = false
    return { ...answer, drop: true }
  }
  return answer
}

const nextJournalId = (data: AccountingData): number =>
  Math.max(9000, ...data.journals.map((entry) => entry.journalId), ...data.loans.flatMap((loan) => [loan.journalId, ...loan.repayments.map((repayment) => repayment.journalId)])) + 1
const accountName = (data: AccountingData, accountId: unknown): string => data.accounts.find((account) => account.accountId === Number(accountId))?.description ?? ''
const auditOf = (data: AccountingData, chequeId: number, action: string, reference: string): void => {
  data.audit[chequeId] = [...(data.audit[chequeId] ?? []), { when: '2026-12-16 10:00', who: 'ada', action, reference }]
}

// Equal monthly principal with flat interest on the whole principal.
function scheduleOf(principal: number, months: number, annualRate: number, firstDueDate: string): FakeLoan['schedule'] {
  const count = Math.max(1, Math.round(months))
  const share = Math.round((principal / count) * 100) / 100
  const interest = Math.round(((principal * annualRate) / 100 / 12) * 100) / 100
  const first = new Date(`${firstDueDate}T00:00:00Z`)
  return Array.from({ length: count }, (_, index) => {
    const due = new Date(Date.UTC(first.getUTCFullYear(), first.getUTCMonth() + index, first.getUTCDate()))
    const remainingPrincipal = index === count - 1 ? 0 : Math.round((principal - share * (index + 1)) * 100) / 100
    return { number: index + 1, dueDate: due.toISOString().slice(0, 10), principal: share, interest, total: share + interest, remainingPrincipal }
  })
}

export const accountingRoutes: FakeRoute<AccountingData>[] = [
  {
    method: 'GET',
    path: '/accounting/catalogue',
    answer: (data) =>
      envelope({
        accounts: data.accounts,
        nominals: [
          { nominalId: 1, description: 'Current assets', typeId: 1 },
          { nominalId: 2, description: 'Revenue', typeId: 4 },
          { nominalId: 3, description: 'Expenses', typeId: 5 },
          { nominalId: 4, description: 'Long-term loans', typeId: 6 },
        ],
        heads: [
          { typeId: 1, description: 'Assets' },
          { typeId: 4, description: 'Income' },
          { typeId: 5, description: 'Expenses' },
          { typeId: 6, description: 'Liabilities' },
        ],
        chequeStages: ChequeStages,
        expenseItems: [{ itemId: 41, description: 'Loan interest' }],
        postingEnabled: data.postingEnabled,
        capabilities: data.capabilities,
      }),
  },
  { method: 'GET', path: '/accounting/journals', answer: (data) => envelope(data.journals) },
  {
    method: 'GET',
    path: '/accounting/journals/:journalId',
    answer: (data, { params }) => {
      const journal = data.journals.find((entry) => String(entry.journalId) === params.journalId)
      if (!journal) return problem(404, 'Journal not found.')
      return envelope({ ...journal, enteredBy: 'ada', lines: [{ account: 'Office Rent', debit: journal.debit, credit: 0 }, { account: 'Harbour Bank', debit: 0, credit: journal.credit }] })
    },
  },
  { method: 'GET', path: '/accounting/bank-deposits', answer: (data) => envelope(data.bankDeposits) },
  { method: 'GET', path: '/accounting/cheques', answer: (data) => envelope(data.cheques) },
  { method: 'GET', path: '/accounting/loans', answer: (data) => envelope(data.loans) },
  { method: 'GET', path: '/accounting/audit/:chequeId', answer: (data, { params }) => envelope(data.audit[Number(params.chequeId)] ?? []) },
  {
    method: 'GET',
    path: '/accounting/transactors',
    answer: (data, { query }) => envelope(data.transactors().filter((entry) => entry.name.toLowerCase().includes((query.get('q') ?? '').toLowerCase()))),
  },
  {
    method: 'POST',
    path: '/accounting/bank-deposits',
    answer: (data, { body }) =>
      once(data, body, () => {
        data.bankDeposits.push({ reference: String(body.reference), date: String(body.date), paidBy: String(body.paidBy), account: accountName(data, body.bankAccountId), amount: Number(body.amount), statusId: 0 })
        return body.reference
      }, accountName(data, body.bankAccountId) === '' ? 'Choose the bank account.' : undefined),
  },
  {
    method: 'POST',
    path: '/accounting/cheques',
    answer: (data, { body }) =>
      once(data, body, () => {
        const id = 700 + data.cheques.length + 1
        data.cheques.push({ id, number: String(body.number), direction: Number(body.direction), amount: Number(body.amount), stage: 0 })
        auditOf(data, id, 'Received', String(body.number))
        return id
      }),
  },
  {
    method: 'POST',
    path: '/accounting/cheques/:id/stage',
    answer: (data, { params, body }) => {
      const cheque = data.cheques.find((entry) => String(entry.id) === params.id)
      if (!cheque) return problem(404, 'Cheque not found.')
      return once(data, body, () => {
        cheque.stage = Number(body.stage)
        auditOf(data, cheque.id, ChequeStages.find((stage) => stage.value === cheque.stage)?.name ?? 'Pending', cheque.number)
        return cheque.id
      })
    },
  },
  {
    method: 'POST',
    path: '/accounting/loans',
    answer: (data, { body }) =>
      once(data, body, () => {
        const journalId = nextJournalId(data)
        const principal = Number(body.principal)
        data.loans.push({ journalId, principal, outstanding: principal, reversed: false, schedule: scheduleOf(principal, Number(body.months), Number(body.annualRate), String(body.firstDueDate)), repayments: [] })
        return journalId
      }),
  },
  {
    method: 'POST',
    path: '/accounting/loans/:journalId/repay',
    answer: (data, { params, body }) => {
      const loan = data.loans.find((entry) => String(entry.journalId) === params.journalId)
      if (!loan) return problem(404, 'Loan not found.')
      return once(data, body, () => {
        const journalId = nextJournalId(data)
        loan.repayments.push({ id: loan.repayments.length + 1, journalId, reversed: false, principal: Number(body.principal), interest: Number(body.interest) })
        loan.outstanding = Math.round((loan.outstanding - Number(body.principal)) * 100) / 100
        return journalId
      })
    },
  },
  {
    method: 'GET',
    path: '/accounting/tax-schedule',
    answer: (data, { query }) =>
      data.failingTaxMonths.includes(query.get('month') ?? '')
        ? problem(500, 'The tax schedule could not be calculated.')
        : envelope({
        taxPayable: 375,
        isPaid: data.writes.some((write) => write.month === query.get('month')),
        items: [{ code: 'VAT', description: 'Value added tax', net: 5000, inputTax: 0, outputTax: 375, taxPayable: 375 }],
      }),
  },
  { method: 'POST', path: '/accounting/tax-remittance', answer: (data, { body }) => once(data, body, () => true) },
  {
    method: 'POST',
    path: '/accounting/postings',
    answer: (data, { body }) =>
      once(data, body, () => {
        const amount = Number(body.amount)
        const journalId = nextJournalId(data)
        data.journals.push({ journalId, receiptNo: '', date: String(body.date), remarks: typeof body.remarks === 'string' ? body.remarks : '', debit: amount, credit: amount, reversed: false, reconciled: false })
        return journalId
      }),
  },
  {
    method: 'POST',
    path: '/accounting/journals/:journalId/reverse',
    answer: (data, { params, body }) => {
      const journal = data.journals.find((entry) => String(entry.journalId) === params.journalId)
      if (!journal) return problem(404, 'Journal not found.')
      return once(data, body, () => {
        journal.reversed = true
        const journalId = nextJournalId(data)
        data.journals.push({ ...journal, journalId, remarks: `Reversal of #${String(journal.journalId)}`, reversed: true })
        return journalId
      })
    },
  },
  {
    method: 'POST',
    path: '/accounting/journals/:journalId/reconcile',
    answer: (data, { params, body }) =>
      once(data, body, () => {
        const journal = data.journals.find((entry) => String(entry.journalId) === params.journalId)
        if (journal) journal.reconciled = true
        return true
      }),
  },
  {
    method: 'POST',
    path: '/accounting/accounts',
    answer: (data, { body }) =>
      once(data, body, () => {
        const accountId = Math.max(...data.accounts.map((account) => account.accountId)) + 1
        data.accounts.push({ accountId, description: String(body.description), nominalId: Number(body.nominalId), typeId: Number(body.typeId), accountHeadId: 0 })
        return accountId
      }),
  },
  {
    method: 'PUT',
    path: '/accounting/accounts/:accountId',
    answer: (data, { params, body }) =>
      once(data, body, () => {
        const account = data.accounts.find((entry) => String(entry.accountId) === params.accountId)
        if (account) Object.assign(account, { description: String(body.description), nominalId: Number(body.nominalId), typeId: Number(body.typeId) })
        return Number(params.accountId)
      }),
  },
]
