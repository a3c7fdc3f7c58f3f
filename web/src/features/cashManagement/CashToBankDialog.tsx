import { useState } from 'react'
import { Alert } from '../../kit/Alert.tsx'
import { Button } from '../../kit/Button.tsx'
import { Field, Input, Select, TextField } from '../../kit/Field.tsx'
import { LoadingButton } from '../../kit/LoadingButton.tsx'
import { Modal } from '../../kit/Modal.tsx'
import { bankAccounts, cashAccounts, usePaymentAccounts, type PaymentAccount } from '../../shared/transactorAccounts/index.ts'
import { describeError } from '../../platform/api/describeError.ts'
import { UnconfirmedNotice, type WriteResult } from '../../shared/attemptKeys/index.ts'
import { useCashToBank } from './cashQueries.ts'

interface AccountSelectProps {
  label: string
  accounts: PaymentAccount[]
  value: number | null
  disabled: boolean
  onChange: (id: number | null) => void
}

function AccountSelect({ label, accounts, value, disabled, onChange }: AccountSelectProps) {
  return (
    <Field label={label}>
      {({ id }) => (
        <Select id={id} value={value ?? ''} disabled={disabled} onChange={(event) => { onChange(event.target.value === '' ? null : Number(event.target.value)); }}>
          <option value="">Select…</option>
          {accounts.map((account) => (
            <option key={account.accountId} value={account.accountId}>
              {account.description}
            </option>
          ))}
        </Select>
      )}
    </Field>
  )
}

// With a single account of a kind it stands chosen.
const onlyOne = (accounts: PaymentAccount[]): number | null => (accounts.length === 1 ? accounts[0].accountId : null)

export function CashToBankDialog({ date, balance, money, onClose }: { date: string; balance: number; money: (amount: number) => string; onClose: () => void }) {
  const accounts = usePaymentAccounts()
  const transfer = useCashToBank()
  const cash = cashAccounts(accounts.data ?? [])
  const banks = bankAccounts(accounts.data ?? [])
  const [cashPicked, setCash] = useState<number | null>(null)
  const [bankPicked, setBank] = useState<number | null>(null)
  const [amount, setAmount] = useState('')
  const [day, setDay] = useState(date)
  const [voucher, setVoucher] = useState('')
  const [error, setError] = useState('')
  const cashAccountId = cashPicked ?? onlyOne(cash)
  const bankAccountId = bankPicked ?? onlyOne(banks)

  const settle = (result: WriteResult<unknown>): void => {
    // Found by reading back after no answer, it stays open to say so.
    if (result.kind === 'confirmed' && result.recorded !== true) onClose()
    if (result.kind === 'refused') setError(describeError(result.error, 'Cash to Bank posting failed.'))
  }
  const post = async (): Promise<void> => {
    const value = Number(amount)
    if (transfer.locked || !(value > 0) || cashAccountId === null || bankAccountId === null) return
    setError('')
    settle(await transfer.submit({ amount: value, cashAccountId, bankAccountId, date: day, voucher }))
  }
  const close = (): void => {
    transfer.cancel()
    onClose()
  }
  const locked = transfer.locked

  return (
    <Modal
      open
      onClose={close}
      closable={!transfer.busy}
      title="Cash to Bank"
      footer={
        <>
          <Button onClick={close} disabled={transfer.busy}>
            Cancel
          </Button>
          <LoadingButton loading={transfer.busy} loadingText="Posting..." disabled={locked || transfer.recorded} onClick={() => void post()}>
            Post
          </LoadingButton>
        </>
      }
    >
      <p>{money(balance)} available cash balance</p>
      {accounts.isError && <Alert tone="danger">Could not load payment accounts.</Alert>}
      <AccountSelect label="Cash account" accounts={cash} value={cashAccountId} disabled={locked} onChange={setCash} />
      <AccountSelect label="Bank account" accounts={banks} value={bankAccountId} disabled={locked} onChange={setBank} />
      <TextField label="Amount" type="number" min={0} step={0.01} value={amount} disabled={locked} onChange={(event) => { setAmount(event.target.value); }} />
      <Field label="Date">{({ id }) => <Input id={id} type="date" value={day} disabled={locked} onChange={(event) => { setDay(event.target.value); }} />}</Field>
      <TextField label="Voucher" placeholder="Auto generated if blank" value={voucher} disabled={locked} onChange={(event) => { setVoucher(event.target.value); }} />
      {error !== '' && <Alert tone="danger">{error}</Alert>}
      <UnconfirmedNotice write={transfer} onRetry={() => void transfer.retry().then(settle)} />
    </Modal>
  )
}
