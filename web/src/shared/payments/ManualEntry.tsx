import { useState, type ReactNode } from 'react'
import { Button } from '../../kit/Button.tsx'
import { Field, Select, TextField } from '../../kit/Field.tsx'
import { AmountKeypad } from './AmountKeypad.tsx'
import { amountOf } from './amountEntry.ts'
import type { BankAccount } from './bankService.ts'
import { lastUsedAccount, rememberAccount } from './paymentPreference.ts'
import { nonCashAmountRefusal } from './paymentRules.ts'
import type { Loaded } from './paymentQueries.ts'

export interface ManualResult {
  amount: number
  reference: string | null
  accountId: number
  accountDescription: string
}

interface Props {
  type: 'bank' | 'card'
  due: number
  amountBefore: number | null
  money: (amount: number) => string
  accounts: Loaded<BankAccount>
  askReference: boolean
  referencePlaceholder: string
  // Card details, checked by the caller; null when it has nothing to say.
  details?: { fields: ReactNode; refusal: () => string | null }
  loadFailure: (message: string) => string
  onSubmit: (result: ManualResult) => void
  footerStart?: ReactNode
}

const words = { bank: { account: 'Bank Account', noun: 'bank' }, card: { account: 'Card Account', noun: 'card' } } as const

function preselected(type: 'bank' | 'card', accounts: Loaded<BankAccount>): string {
  if (accounts.status !== 'ready') return ''
  const last = lastUsedAccount(type)
  if (last !== null && accounts.items.some((account) => String(account.id) === last)) return last
  return accounts.items.length === 1 ? String(accounts.items[0].id) : ''
}

// The two steps of a typed-in bank or card payment: the amount, then its reference and account.
export function ManualEntry({ type, due, amountBefore, money, accounts, askReference, referencePlaceholder, details, loadFailure, onSubmit, footerStart }: Props) {
  const [step, setStep] = useState<1 | 2>(1)
  const [amount, setAmount] = useState(String(amountBefore && amountBefore > 0 ? amountBefore : due))
  const [reference, setReference] = useState('')
  const [chosen, setChosen] = useState<string | null>(null)
  const [error, setError] = useState<string | null>(null)
  const accountId = chosen ?? preselected(type, accounts)
  const amountRefusal = nonCashAmountRefusal(type, amountOf(amount), due)
  const list: BankAccount[] = accounts.status === 'ready' ? accounts.items : []

  const detailsRefusal = (): string | null => {
    if (askReference && reference.trim() === '') return 'Please enter a payment reference'
    const detail = details?.refusal() ?? null
    if (detail !== null) return detail
    if (accountId === '') return `Please select a ${words[type].noun} account`
    if (!list.some((account) => String(account.id) === accountId)) return `Invalid ${words[type].noun} account selected`
    return null
  }

  const submit = (): void => {
    if (step === 1) {
      if (amountRefusal === null) setStep(2)
      else setError(amountRefusal)
      return
    }
    const refusal = detailsRefusal()
    if (refusal !== null) {
      setError(refusal)
      return
    }
    const account = list.find((candidate) => String(candidate.id) === accountId)
    onSubmit({ amount: amountOf(amount), reference: askReference ? reference.trim() : null, accountId: Number(accountId), accountDescription: account?.description ?? '' })
  }

  const stepValid = step === 1 ? amountRefusal === null : detailsRefusal() === null
  return (
    <div className="payment-form">
      {step === 1 ? (
        <AmountKeypad
          amount={amount}
          onChange={(next) => {
            setAmount(next)
            setError(null)
          }}
          due={due}
          money={money}
          error={error ?? (amount === '' ? null : amountRefusal)}
        />
      ) : (
        <>
          <p>
            Amount: <strong>{money(amountOf(amount))}</strong>
          </p>
          {details?.fields}
          {askReference ? (
            <TextField label="Payment Reference" placeholder={referencePlaceholder} value={reference} maxLength={150} onChange={(event) => {
              setReference(event.target.value)
            }} />
          ) : null}
          <Field label={words[type].account} error={accounts.status === 'failed' ? loadFailure(accounts.message) : undefined}>
            {({ id, describedBy }) => (
              <Select
                id={id}
                aria-describedby={describedBy}
                value={accountId}
                disabled={accounts.status !== 'ready'}
                onChange={(event) => {
                  setChosen(event.target.value)
                  rememberAccount(type, event.target.value)
                  setError(null)
                }}
              >
                <option value="">{accounts.status === 'loading' ? 'Loading accounts…' : 'Choose an account'}</option>
                {list.map((account) => (
                  <option key={account.id} value={String(account.id)}>
                    {account.description}
                  </option>
                ))}
              </Select>
            )}
          </Field>
          {error ? <p className="payment-keypad__error" role="alert">{error}</p> : null}
        </>
      )}
      <div className="payment-footer">
        <span>
          {footerStart}
          {step === 2 ? <Button onClick={() => {
            setStep(1)
          }}>← Back</Button> : null}
        </span>
        <Button variant="primary" disabled={!stepValid} onClick={submit}>
          {step === 1 ? 'Next' : 'Submit'}
        </Button>
      </div>
    </div>
  )
}
