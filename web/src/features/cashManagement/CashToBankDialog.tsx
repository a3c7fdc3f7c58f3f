import { useState } from 'react'
import { Alert } from '../../kit/Alert.tsx'
import { Button } from '../../kit/Button.tsx'
import { Field, Input, Select, TextField } from '../../kit/Field.tsx'
import { LoadingButton } from '../../kit/LoadingButton.tsx'
import { Modal } from '../../kit/Modal.tsx'
import { bankAccounts, cashAccounts, usePaymentAccounts, type PaymentAccount } from '../../shared/transactorAccounts/index.ts'
import { cashWriteFailure, useCashToBank } from './cashQueries.ts'

function AccountSelect({ label, accounts, value, onChange }: { label: string; accounts: PaymentAccount[]; value: number | null; onChange: (id: number | null) => void }) {
  return (
    <Field label={label}>
      {({ id }) => (
        <Select id={id} value={value ?? ''} onChange={(event) => { onChange(event.target.value === '' ? null : Number(event.target.value)); }}>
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

  const post = async (): Promise<void> => {
    const value = Number(amount)
    if (transfer.isPending || !(value > 0) || cashAccountId === null || bankAccountId === null) return
    setError('')
    try {
      await transfer.mutateAsync({ amount: value, cashAccountId, bankAccountId, date: day, voucher })
      onClose()
    } catch (failure) {
      setError(cashWriteFailure(failure, 'Cash to Bank posting failed.'))
    }
  }

  return (
    <Modal
      open
      onClose={onClose}
      closable={!transfer.isPending}
      title="Cash to Bank"
      footer={
        <>
          <Button onClick={onClose} disabled={transfer.isPending}>
            Cancel
          </Button>
          <LoadingButton loading={transfer.isPending} loadingText="Posting..." onClick={() => void post()}>
            Post
          </LoadingButton>
        </>
      }
    >
      <p>{money(balance)} available cash balance</p>
      {accounts.isError && <Alert tone="danger">Could not load payment accounts.</Alert>}
      <AccountSelect label="Cash account" accounts={cash} value={cashAccountId} onChange={setCash} />
      <AccountSelect label="Bank account" accounts={banks} value={bankAccountId} onChange={setBank} />
      <TextField label="Amount" type="number" min={0} step={0.01} value={amount} onChange={(event) => { setAmount(event.target.value); }} />
      <Field label="Date">{({ id }) => <Input id={id} type="date" value={day} onChange={(event) => { setDay(event.target.value); }} />}</Field>
      <TextField label="Voucher" placeholder="Auto generated if blank" value={voucher} onChange={(event) => { setVoucher(event.target.value); }} />
      {error !== '' && <Alert tone="danger">{error}</Alert>}
    </Modal>
  )
}
