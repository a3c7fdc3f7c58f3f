import type { ReactNode } from 'react'
import { Field, Input, Select } from '../../kit/Field.tsx'
import { AccountTypes, nextChequeStages } from './accountRules.ts'
import type { AccountingCatalogue, LedgerAccount } from './accountingService.ts'
import type { EntryKind, EntryValues } from './entryForm.ts'
import { TransactorChoice } from './TransactorChoice.tsx'

interface Props {
  kind: EntryKind
  values: EntryValues
  catalogue: AccountingCatalogue
  onChange: (field: string, value: unknown) => void
}

interface Option {
  value: number
  label: string
}

const cashAndBank = (accounts: readonly LedgerAccount[]) => accounts.filter((account) => account.typeId === 1 || account.typeId === 2)
const bankAccounts = (accounts: readonly LedgerAccount[]) => accounts.filter((account) => account.typeId === 2)

// Which accounts a posting may debit and credit, by its kind.
function postingAccounts(kind: unknown, accounts: readonly LedgerAccount[]): { debit: LedgerAccount[]; credit: LedgerAccount[] } {
  if (kind === 'Transfer') return { debit: cashAndBank(accounts), credit: cashAndBank(accounts) }
  if (kind === 'Opening balance') return { debit: cashAndBank(accounts), credit: accounts.filter((account) => account.accountHeadId === 1 || account.accountHeadId === 4) }
  if (kind === 'Adjustment') return { debit: cashAndBank(accounts), credit: [...accounts] }
  return { debit: [...accounts], credit: [...accounts] }
}

const text = (value: unknown): string => (typeof value === 'string' || typeof value === 'number' ? String(value) : '')
const accountOptions = (accounts: readonly LedgerAccount[]): Option[] => accounts.map((account) => ({ value: account.accountId, label: account.description }))

const Directions: Option[] = [
  { value: 1, label: 'Received' },
  { value: 2, label: 'Issued' },
]
const InterestMethods: Option[] = [
  { value: 1, label: 'Flat' },
  { value: 2, label: 'Reducing balance' },
]

// The fields of one kind of accounting entry.
export function EntryFields({ kind, values, catalogue, onChange }: Props) {
  const { accounts } = catalogue
  const select = (label: string, field: string, options: readonly Option[], placeholder = true): ReactNode => (
    <Field label={label}>
      {({ id }) => (
        <Select
          id={id}
          value={text(values[field])}
          onChange={(event) => {
            onChange(field, event.target.value)
          }}
        >
          {placeholder && <option value="">Select…</option>}
          {options.map((option) => (
            <option key={option.value} value={option.value}>
              {option.label}
            </option>
          ))}
        </Select>
      )}
    </Field>
  )
  const input = (label: string, field: string, type = 'text', maxLength = 250): ReactNode => (
    <Field label={label}>
      {({ id }) => (
        <Input
          id={id}
          type={type}
          maxLength={type === 'text' ? maxLength : undefined}
          min={type === 'number' ? 0 : undefined}
          step={type === 'number' ? 0.01 : undefined}
          value={text(values[field])}
          onChange={(event) => {
            onChange(field, event.target.value)
          }}
        />
      )}
    </Field>
  )
  const transactor = (
    <TransactorChoice
      customerId={values.customerId}
      onChange={(customerId) => {
        onChange('customerId', customerId)
      }}
    />
  )

  switch (kind) {
    case 'account':
      return (
        <>
          {input('Account name', 'description', 'text', 50)}
          {select('Nominal ledger', 'nominalId', catalogue.nominals.map((nominal) => ({ value: nominal.nominalId, label: nominal.description })))}
          {select('Account type', 'typeId', AccountTypes.map((label, value) => ({ value, label })))}
        </>
      )
    case 'posting': {
      const { debit, credit } = postingAccounts(values.kind, accounts)
      return (
        <>
          {select('Debit account', 'debitAccountId', accountOptions(debit))}
          {select('Credit account', 'creditAccountId', accountOptions(credit))}
          {input('Amount', 'amount', 'number')}
          {input('Posting date', 'date', 'date')}
          {input('Reason / reference', 'remarks')}
        </>
      )
    }
    case 'reverse':
      return (
        <>
          {input('Posting date', 'date', 'date')}
          {input('Reason / reference', 'remarks')}
          <p className="entry-dialog__note">This creates a compensating journal; the original remains in the audit trail.</p>
        </>
      )
    case 'reconcile':
      return input('Reason / reference', 'remarks')
    case 'bankPayment':
      return (
        <>
          {transactor}
          {select('Bank account', 'bankAccountId', accountOptions(bankAccounts(accounts)))}
          {input('Payment reference', 'reference')}
          {input('Paid by', 'paidBy')}
          {input('Amount', 'amount', 'number')}
          {input('Posting date', 'date', 'date')}
          {input('Reason / reference', 'remarks')}
        </>
      )
    case 'cheque':
      return (
        <>
          {transactor}
          {select('Bank account', 'bankAccountId', accountOptions(bankAccounts(accounts)))}
          {select('Direction', 'direction', Directions, false)}
          {input('Cheque number', 'number')}
          {input('Issuing bank', 'bank')}
          {input('Amount', 'amount', 'number')}
          {input('Cheque date', 'date', 'date')}
        </>
      )
    case 'chequeStatus': {
      const stages = nextChequeStages(catalogue.chequeStages, Number(values.stage), catalogue.capabilities.authorize)
      return (
        <>
          {select('New status', 'newStage', stages.map((stage) => ({ value: stage.value, label: stage.name })))}
          <p className="entry-dialog__note">Clearing posts {Number(values.amount).toFixed(2)} after bank confirmation.</p>
          {input('Posting date', 'date', 'date')}
        </>
      )
    }
    case 'loan':
      return (
        <>
          {transactor}
          {select('Bank account', 'bankAccountId', accountOptions(bankAccounts(accounts)))}
          {select('Loan liability account', 'liabilityAccountId', accountOptions(accounts.filter((account) => account.accountHeadId === 6 && account.accountId > 20)))}
          {select('Interest expense account', 'interestAccountId', accountOptions(accounts.filter((account) => account.accountHeadId === 5)))}
          {select('Interest expense category', 'expenseItemId', catalogue.expenseItems.map((item) => ({ value: item.itemId, label: item.description })))}
          {input('Principal', 'principal', 'number')}
          {input('Annual interest rate (%)', 'annualRate', 'number')}
          {input('Months', 'months', 'number')}
          {select('Interest method', 'method', InterestMethods, false)}
          {input('First repayment date', 'firstDueDate', 'date')}
          {input('Posting date', 'date', 'date')}
          {input('Reason / reference', 'remarks')}
        </>
      )
    case 'repayment':
      return (
        <>
          {select('Pay from bank', 'bankAccountId', accountOptions(bankAccounts(accounts)))}
          {input('Principal repayment', 'principal', 'number')}
          {input('Interest expense', 'interest', 'number')}
          {input('Posting date', 'date', 'date')}
          {input('Reason / reference', 'remarks')}
        </>
      )
  }
}
