import { envelope, problem, type FakeAnswer, type FakeRoute } from '../../test/fakeRoute.ts'

// The accounting endpoints of the fake business service. Each write is kept
// once per requestId; `conflictNext` answers the next write with a 409.
export interface AccountingData {
  capabilities: Record<string, boolean>
  postingEnabled: boolean
  accounts: { accountId: number; description: string; nominalId: number; typeId: number; accountHeadId: number }[]
  journals: { journalId: number; receiptNo: string; date: string; remarks: string; debit: number; credit: number; reversed: boolean; reconciled: boolean }[]
  requests: Map<string, unknown>
  writes: Record<string, unknown>[]
  // The requestId of every write that arrived, refused ones too.
  seen: unknown[]
  conflictNext: boolean
}

export const accountingData = (): AccountingData => ({
  capabilities: { accounts: true, bank: true, bankPayments: true, cheques: true, journal: true, payments: true, tax: true, loans: true, authorize: true, reconcile: true },
  postingEnabled: true,
  accounts: [
    { accountId: 1, description: 'Cash', nominalId: 1, typeId: 1, accountHeadId: 1 },
    { accountId: 20, description: 'Sales', nominalId: 2, typeId: 0, accountHeadId: 4 },
    { accountId: 21, description: 'Harbour Bank', nominalId: 1, typeId: 2, accountHeadId: 1 },
    { accountId: 22, description: 'Office Rent', nominalId: 3, typeId: 0, accountHeadId: 5 },
  ],
  journals: [],
  requests: new Map(),
  writes: [],
  seen: [],
  conflictNext: false,
})

// One write per requestId: a repeat answers what the first did.
function once(data: AccountingData, body: Record<string, unknown>, apply: () => unknown): FakeAnswer {
  data.seen.push(body.requestId)
  if (data.conflictNext) {
    data.conflictNext = false
    return problem(409, 'This entry was changed by someone else. The list has been reloaded.')
  }
  const requestId = body.requestId
  if (typeof requestId !== 'string' || requestId === '') return problem(400, 'A requestId is required.')
  if (!data.requests.has(requestId)) {
    data.writes.push(body)
    data.requests.set(requestId, apply())
  }
  return envelope(data.requests.get(requestId))
}

const nextJournalId = (data: AccountingData): number => 9000 + data.journals.length + 1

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
        ],
        heads: [
          { typeId: 1, description: 'Assets' },
          { typeId: 4, description: 'Income' },
          { typeId: 5, description: 'Expenses' },
        ],
        chequeStages: [],
        expenseItems: [],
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
  { method: 'GET', path: '/accounting/bank-deposits', answer: () => envelope([]) },
  { method: 'GET', path: '/accounting/cheques', answer: () => envelope([]) },
  { method: 'GET', path: '/accounting/loans', answer: () => envelope([]) },
  {
    method: 'GET',
    path: '/accounting/tax-schedule',
    answer: (data) =>
      envelope({
        taxPayable: 375,
        isPaid: data.writes.some((write) => typeof write.month === 'string'),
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
