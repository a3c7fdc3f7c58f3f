export type EntryKind = 'account' | 'posting' | 'reverse' | 'reconcile' | 'bankPayment' | 'cheque' | 'chequeStatus' | 'loan' | 'repayment'

export interface EntryValues {
  requestId: string
  id: string
  date: string
  firstDueDate: string
  direction: number
  method: number
  months: number
  annualRate: number
  customerId: number
  [field: string]: unknown
}

// "Today" of the accounting pages is the UTC date.
export const utcToday = (now = new Date()): string => now.toISOString().slice(0, 10)

// Drawn once when the form opens: a retry of the same form sends the same requestId.
export function newEntryValues(row: Record<string, unknown> = {}, now = new Date()): EntryValues {
  return {
    requestId: crypto.randomUUID(),
    id: crypto.randomUUID(),
    date: utcToday(now),
    firstDueDate: utcToday(now),
    direction: 1,
    method: 2,
    months: 12,
    annualRate: 0,
    customerId: 0,
    ...row,
  }
}

export interface EntryRequest {
  method: 'POST' | 'PUT'
  path: string
  body: Record<string, unknown> & { requestId: string }
}

const segment = (value: unknown): string => encodeURIComponent(String(value))
const textOf = (value: unknown): string => (typeof value === 'string' ? value : '')

// The body of an entry: its requestId, the named numbers as numbers and the named texts as texts.
function bodyOf(values: EntryValues, numbers: readonly string[], texts: readonly string[]): EntryRequest['body'] {
  return {
    requestId: values.requestId,
    ...Object.fromEntries(numbers.map((field) => [field, Number(values[field] ?? 0)])),
    ...Object.fromEntries(texts.map((field) => [field, textOf(values[field])])),
  }
}

export function entryRequest(kind: EntryKind, values: EntryValues): EntryRequest {
  const { requestId } = values
  switch (kind) {
    case 'account': {
      const body = { requestId, description: values.description, nominalId: Number(values.nominalId), typeId: Number(values.typeId) }
      return values.accountId ? { method: 'PUT', path: `/accounting/accounts/${segment(values.accountId)}`, body } : { method: 'POST', path: '/accounting/accounts', body }
    }
    case 'posting':
      return { method: 'POST', path: '/accounting/postings', body: { ...values, kind: typeof values.kind === 'string' ? values.kind : 'Journal', amount: Number(values.amount) } }
    case 'reverse':
      return { method: 'POST', path: `/accounting/journals/${segment(values.journalId)}/reverse`, body: { requestId, date: values.date, remarks: values.remarks ?? '' } }
    case 'reconcile':
      return { method: 'POST', path: `/accounting/journals/${segment(values.journalId)}/reconcile`, body: { requestId, remarks: values.remarks ?? '' } }
    case 'bankPayment':
      return { method: 'POST', path: '/accounting/bank-deposits', body: bodyOf(values, ['customerId', 'bankAccountId', 'amount'], ['reference', 'paidBy', 'date', 'remarks']) }
    case 'cheque':
      return { method: 'POST', path: '/accounting/cheques', body: bodyOf(values, ['customerId', 'bankAccountId', 'direction', 'amount'], ['number', 'bank', 'date']) }
    case 'chequeStatus':
      return { method: 'POST', path: `/accounting/cheques/${segment(values.id)}/stage`, body: { ...bodyOf(values, [], ['date']), stage: Number(values.newStage) } }
    case 'loan':
      return {
        method: 'POST',
        path: '/accounting/loans',
        body: bodyOf(values, ['customerId', 'bankAccountId', 'liabilityAccountId', 'interestAccountId', 'expenseItemId', 'principal', 'annualRate', 'months', 'method'], ['firstDueDate', 'date', 'remarks']),
      }
    case 'repayment':
      return { method: 'POST', path: `/accounting/loans/${segment(values.journalId)}/repay`, body: bodyOf(values, ['bankAccountId', 'principal', 'interest'], ['date', 'remarks']) }
  }
}

// The number fields of each kind, by their labels.
const NumberFields: Readonly<Record<EntryKind, readonly [field: string, label: string][]>> = {
  account: [],
  posting: [['amount', 'Amount']],
  reverse: [],
  reconcile: [],
  bankPayment: [['amount', 'Amount']],
  cheque: [['amount', 'Amount']],
  chequeStatus: [],
  loan: [['principal', 'Principal'], ['annualRate', 'Annual interest rate (%)'], ['months', 'Months']],
  repayment: [['principal', 'Principal repayment'], ['interest', 'Interest expense']],
}

// Whole cents, allowing for the binary form of a decimal such as 0.1 + 0.2.
const inCents = (value: number): boolean => Math.abs(value * 100 - Math.round(value * 100)) < 1e-6

// What keeps the form from being sent: a number that is below 0 or finer than 0.01. An empty field is the service's to judge.
export function entryProblem(kind: EntryKind, values: EntryValues): string | null {
  for (const [field, label] of NumberFields[kind]) {
    const raw = values[field]
    const entered = typeof raw === 'number' ? String(raw) : textOf(raw)
    if (entered.trim() === '') continue
    const value = Number(entered)
    if (!Number.isFinite(value) || value < 0 || !inCents(value)) return `${label} must be a number of 0 or more in steps of 0.01.`
  }
  return null
}

export const EntryTitles: Readonly<Record<EntryKind, (values: EntryValues) => string>> = {
  account: (values) => (values.accountId ? 'Edit account' : 'Create account'),
  posting: (values) => (typeof values.kind === 'string' && values.kind !== 'Journal' ? values.kind : 'New account posting'),
  reverse: () => 'Reverse payment',
  reconcile: () => 'Reconcile payment',
  bankPayment: () => 'Add bank payment',
  cheque: () => 'Receive cheque',
  chequeStatus: () => 'Update cheque status',
  loan: () => 'Record loan received',
  repayment: () => 'Record loan repayment',
}
