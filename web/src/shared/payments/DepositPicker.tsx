import { useMemo, useState, type ReactNode } from 'react'
import { RefreshCw } from 'lucide-react'
import { Button } from '../../kit/Button.tsx'
import { Field, Input, Select } from '../../kit/Field.tsx'
import type { BankDeposit } from './bankService.ts'
import { isDepositLocked, needsDestinationAccount } from './paymentRules.ts'
import { useBankAccounts, useBankDeposits } from './paymentQueries.ts'

export interface PickedDeposit {
  deposit: BankDeposit
  accountId: number
  accountDescription: string
}

interface Props {
  currentUserId: unknown
  excludedDepositIds: readonly number[]
  freshAccountLoading: boolean
  money: (amount: number) => string
  onSubmit: (picked: PickedDeposit) => void
  footerStart?: ReactNode
}

const LockedText = 'This payment has an active lock owned by another or unidentified user. Refresh the list before selecting it.'

const dateText = (value: string | null | undefined): string => {
  const time = value ? Date.parse(value) : Number.NaN
  return Number.isNaN(time)
    ? (value ?? '')
    : new Date(time).toLocaleString('en-GB', { day: 'numeric', month: 'short', year: 'numeric', hour: '2-digit', minute: '2-digit' })
}

function matches(deposit: BankDeposit, search: string): boolean {
  const query = search.trim().toLowerCase()
  if (query === '') return true
  return [deposit.reference, deposit.paidBy, deposit.account].some((field) => (field ?? '').toLowerCase().includes(query)) || String(deposit.amount).includes(query)
}

// Picking one of the bank payments the service already knows.
export function DepositPicker({ currentUserId, excludedDepositIds, freshAccountLoading, money, onSubmit, footerStart }: Props) {
  const { list: deposits, refresh } = useBankDeposits()
  const [search, setSearch] = useState('')
  const [chosenId, setChosenId] = useState<number | null>(null)
  const [destination, setDestination] = useState('')
  const [error, setError] = useState<string | null>(null)

  const all = useMemo(
    () => (deposits.status === 'ready' ? deposits.items.filter((deposit) => !excludedDepositIds.includes(deposit.id)) : []),
    [deposits, excludedDepositIds],
  )
  const shown = all.filter((deposit) => matches(deposit, search))
  const chosen = all.find((deposit) => deposit.id === chosenId) ?? null
  const needsAccount = chosen !== null && needsDestinationAccount(chosen.accountId ?? 0, freshAccountLoading)
  // Read anew from the service: a cached list may name an account that is gone.
  const accounts = useBankAccounts(true, needsAccount)

  const submit = (): void => {
    if (chosen === null) { setError('Please select a bank payment'); return; }
    if (isDepositLocked(chosen, currentUserId)) { setError(LockedText); return; }
    if (needsAccount && destination === '') { setError('Choose the destination bank account for this payment.'); return; }
    const account = accounts.status === 'ready' ? accounts.items.find((candidate) => String(candidate.id) === destination) : undefined
    onSubmit({
      deposit: chosen,
      accountId: needsAccount ? Number(destination) : (chosen.accountId ?? 0),
      accountDescription: needsAccount ? (account?.description ?? '') : (chosen.account ?? ''),
    })
  }

  return (
    <div className="payment-form">
      <div className="payment-footer">
        <Input aria-label="Search bank payments" placeholder="Search by reference, customer, or amount..." value={search} onChange={(event) => {
          setSearch(event.target.value)
        }} />
        <Button aria-label="Refresh bank payments" icon={<RefreshCw size={16} aria-hidden="true" />} onClick={refresh} />
      </div>
      {deposits.status === 'failed' ? <p className="payment-keypad__error" role="alert">Failed to load bank payments. Please try again.</p> : null}
      {deposits.status === 'ready' && shown.length === 0 ? (
        <div>
          <strong>No Bank Payments Found</strong>
          <p>{search.trim() === '' ? 'No bank payments available for selection' : 'No payments match your search criteria'}</p>
        </div>
      ) : null}
      <div className="deposit-list">
        {shown.map((deposit) => {
          const locked = isDepositLocked(deposit, currentUserId)
          return (
            <button
              key={deposit.id}
              type="button"
              className="deposit"
              aria-pressed={deposit.id === chosenId}
              disabled={locked}
              onClick={() => {
                setChosenId(deposit.id)
                setError(null)
              }}
            >
              <span className="deposit__amount">{money(deposit.amount)}</span>
              <span className="deposit__meta">Reference: {deposit.reference ?? ''}</span>
              <span className="deposit__meta">Paid By: {deposit.paidBy ?? ''}</span>
              <span className="deposit__meta">Account: {deposit.account ?? ''}</span>
              <span className="deposit__meta">Date: {dateText(deposit.date)}</span>
              {locked ? (
                <span className="deposit__lock">
                  Locked by {deposit.lockedBy ?? 'another user'} until {dateText(deposit.lockedTill)}
                </span>
              ) : null}
            </button>
          )
        })}
      </div>
      {chosen ? <p>Selected: {money(chosen.amount)}</p> : null}
      {needsAccount ? (
        <Field label="Destination bank account" error={accounts.status === 'failed' ? 'Unable to load current bank accounts. Refresh the bank payments and try again.' : undefined}>
          {({ id }) => (
            <Select id={id} value={destination} disabled={accounts.status !== 'ready'} onChange={(event) => {
              setDestination(event.target.value)
            }}>
              <option value="">{accounts.status === 'loading' ? 'Loading current bank accounts…' : 'Choose an account'}</option>
              {accounts.status === 'ready'
                ? accounts.items.map((account) => (
                    <option key={account.id} value={String(account.id)}>
                      {account.description}
                    </option>
                  ))
                : null}
            </Select>
          )}
        </Field>
      ) : null}
      {error ? <p className="payment-keypad__error" role="alert">{error}</p> : null}
      <div className="payment-footer">
        <span>{footerStart}</span>
        <Button variant="primary" disabled={chosen === null} onClick={submit}>
          Submit
        </Button>
      </div>
    </div>
  )
}
