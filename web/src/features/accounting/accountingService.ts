import { z } from 'zod'
import { endpoint } from '../../platform/api/endpoint.ts'
import { Acknowledged } from '../../platform/api/acknowledged.ts'

const Num = z.coerce.number().catch(0)
const Text = z.string().nullish().transform((value) => value ?? '')
const Flag = z.boolean().nullish().transform((value) => value === true)

export const Capabilities = ['accounts', 'bank', 'bankPayments', 'cheques', 'journal', 'payments', 'tax', 'loans', 'authorize', 'reconcile'] as const
export type Capability = (typeof Capabilities)[number]

const CapabilityFlags = z.looseObject(Object.fromEntries(Capabilities.map((name) => [name, Flag])) as Record<Capability, typeof Flag>)

const Account = z.looseObject({ accountId: z.coerce.number(), description: Text, nominalId: Num, typeId: Num, accountHeadId: Num })
export type LedgerAccount = z.output<typeof Account>
const Nominal = z.looseObject({ nominalId: z.coerce.number(), description: Text, typeId: Num })
const Head = z.looseObject({ typeId: z.coerce.number(), description: Text })
const Stage = z.looseObject({ value: z.coerce.number(), name: Text, allowedNextStages: z.array(z.coerce.number()).catch([]), requiresPaymentAuthorization: Flag })
export type ChequeStage = z.output<typeof Stage>

const Catalogue = z
  .looseObject({
    accounts: z.array(Account).catch([]),
    nominals: z.array(Nominal).catch([]),
    heads: z.array(Head).catch([]),
    chequeStages: z.array(Stage).catch([]),
    expenseItems: z.array(z.looseObject({ itemId: z.coerce.number(), description: Text })).catch([]),
    postingEnabled: Flag,
    capabilities: CapabilityFlags.optional(),
    permissions: CapabilityFlags.optional(),
  })
  .transform(({ capabilities, permissions, ...rest }) => ({
    ...rest,
    capabilities: capabilities ?? permissions ?? (Object.fromEntries(Capabilities.map((name) => [name, false])) as Record<Capability, boolean>),
  }))
export type AccountingCatalogue = z.output<typeof Catalogue>

const Journal = z.looseObject({
  journalId: z.coerce.number(),
  receiptNo: Text,
  date: Text,
  remarks: Text,
  debit: Num,
  credit: Num,
  reversed: Flag,
  reconciled: Flag,
})
export type JournalRow = z.output<typeof Journal>

const JournalLine = z.looseObject({ account: Text, debit: Num, credit: Num })
const JournalDetail = z.looseObject({ journalId: z.coerce.number(), date: Text, enteredBy: Text, remarks: Text, lines: z.array(JournalLine).catch([]) })
export type JournalDetail = z.output<typeof JournalDetail>

const BankDeposit = z.looseObject({ reference: Text, date: Text, paidBy: Text, account: Text, amount: Num, statusId: Num })
export type BankDepositRow = z.output<typeof BankDeposit>
const Cheque = z.looseObject({ id: z.coerce.number(), number: Text, direction: Num, amount: Num, stage: Num })
export type ChequeRow = z.output<typeof Cheque>
const ScheduleLine = z.looseObject({ number: Num, dueDate: Text, principal: Num, interest: Num, total: Num, remainingPrincipal: Num })
const Repayment = z.looseObject({ id: Num, journalId: Num, reversed: Flag, principal: Num, interest: Num })
const Loan = z.looseObject({
  journalId: z.coerce.number(),
  principal: Num,
  outstanding: Num,
  reversed: Flag,
  schedule: z.array(ScheduleLine).catch([]),
  repayments: z.array(Repayment).catch([]),
})
export type LoanRow = z.output<typeof Loan>

const AuditEntry = z.looseObject({ when: Text, who: Text, action: Text, reference: Text })
export type AuditEntry = z.output<typeof AuditEntry>

// A customer or supplier the entry may name; the service's own records come
// with either id and either name.
const Transactor = z
  .looseObject({ transactorId: z.coerce.number().optional(), id: z.coerce.number().optional(), name: Text, description: Text })
  .transform((row) => ({ transactorId: row.transactorId ?? row.id ?? 0, name: row.name !== '' ? row.name : row.description }))
export type Transactor = z.output<typeof Transactor>

const TaxItem = z.looseObject({ code: Text, description: Text, net: Num, inputTax: Num, outputTax: Num, taxPayable: Num })
const TaxSchedule = z.looseObject({ taxPayable: Num, isPaid: Flag, items: z.array(TaxItem).catch([]) })
export type TaxSchedule = z.output<typeof TaxSchedule>

const byId = (value: number): string => encodeURIComponent(String(value))
const list = <Row extends z.ZodType, Params = undefined>(path: string | ((params: Params) => string), row: Row, label: string) => endpoint({ method: 'GET', path, reply: z.array(row), label })

const getCatalogue = endpoint({ method: 'GET', path: '/accounting/catalogue', reply: Catalogue, label: 'Get Accounting Catalogue' })
const getJournals = list('/accounting/journals', Journal, 'Get Journals')
const getBankDeposits = list('/accounting/bank-deposits', BankDeposit, 'Get Bank Deposits')
const getCheques = list('/accounting/cheques', Cheque, 'Get Cheques')
const getLoans = list('/accounting/loans', Loan, 'Get Loans')
const getAudit = list((chequeId: number) => `/accounting/audit/${byId(chequeId)}`, AuditEntry, 'Get Audit Trail')
const findTransactors = list((text: string) => `/accounting/transactors?q=${encodeURIComponent(text)}`, Transactor, 'Find Transactors')
const getJournal = endpoint({ method: 'GET', path: (journalId: number) => `/accounting/journals/${byId(journalId)}`, reply: JournalDetail, label: 'Get Journal' })
const getTaxSchedule = endpoint({
  method: 'GET',
  path: ({ month, mode }: { month: string; mode: number }) => `/accounting/tax-schedule?month=${encodeURIComponent(month)}&mode=${String(mode)}`,
  reply: TaxSchedule,
  label: 'Get Tax Schedule',
})
export const saveEntry = { POST: endpoint({ method: 'POST', safety: { key: 'requestId' }, path: (path: string) => path, reply: Acknowledged, label: 'Save Accounting Entry' }), PUT: endpoint({ method: 'PUT', safety: { key: 'requestId' }, path: (path: string) => path, reply: Acknowledged, label: 'Save Accounting Entry' }) }

// The accounting endpoints. Every write carries the entry form's requestId so
// the service recognises a repeated submission.
export const AccountingService = {
  catalogue: (): Promise<AccountingCatalogue> => getCatalogue(),
  journals: () => getJournals(),
  bankDeposits: () => getBankDeposits(),
  cheques: () => getCheques(),
  loans: () => getLoans(),
  audit: (chequeId: number) => getAudit({ params: chequeId }),
  transactors: (text: string) => findTransactors({ params: text }),
  journal: (journalId: number): Promise<JournalDetail> => getJournal({ params: journalId }),
  taxSchedule: (month: string, mode: number): Promise<TaxSchedule> => getTaxSchedule({ params: { month, mode } }),
  write: (method: 'POST' | 'PUT', path: string, body: Record<string, unknown> & { requestId: string }, signal?: AbortSignal): Promise<Acknowledged> =>
    saveEntry[method]({ params: path, body, signal }),
} as const
