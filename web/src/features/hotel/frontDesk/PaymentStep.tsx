import { useState } from 'react'
import { Alert } from '../../../kit/Alert.tsx'
import { Button } from '../../../kit/Button.tsx'
import { useAuth } from '../../../platform/auth/useAuth.ts'
import { useSettings } from '../../../platform/settings/useSettings.ts'
import { BankDialog, type BankResult } from '../../../shared/payments/BankDialog.tsx'
import { CardDialog, type CardResult } from '../../../shared/payments/CardDialog.tsx'
import { CashDialog } from '../../../shared/payments/CashDialog.tsx'
import { CreditDialog } from '../../../shared/payments/CreditDialog.tsx'
import { paymentConfigOf } from '../../../shared/payments/paymentConfig.ts'
import { amountOfUnits, moneyText, receivedMoneyText, unitsOfAmount, type Units } from './exactMoney.ts'
import type { Guest } from '../hotelService.ts'
import {
  appliedUnits,
  availableCreditUnits,
  methodDisabled,
  PaymentType,
  remainingUnits,
  remainingWithout,
  withCash,
  withCredit,
  withNonCash,
  type Added,
  type MethodName,
  type ReservationPayment,
} from './reservationPayments.ts'

interface Props {
  total: Units
  guest: Guest | null
  payments: readonly ReservationPayment[]
  locked: boolean
  onChange: (payments: ReservationPayment[]) => void
}

const Methods: readonly { id: MethodName; label: string }[] = [
  { id: 'cash', label: 'Cash' },
  { id: 'credit', label: 'Customer credit' },
  { id: 'bank', label: 'Bank' },
  { id: 'card', label: 'Card' },
]

const TypeNames: Readonly<Record<number, string>> = { 0: 'Cash', 2: 'Card', 3: 'Customer credit', 4: 'Bank' }

// The payments of a reservation, taken through the sales payment dialogs and held to the quote's total exactly.
export function PaymentStep({ total, guest, payments, locked, onChange }: Props) {
  const { user } = useAuth()
  const config = paymentConfigOf(useSettings().config)
  const [open, setOpen] = useState<MethodName | null>(null)
  const [refusal, setRefusal] = useState<string | null>(null)
  const available = guest === null ? 0 : availableCreditUnits(guest.balance, guest.creditLimit)
  const money = (amount: number): string => receivedMoneyText(amount)
  const take = (added: Added): void => {
    setOpen(null)
    if (added.ok) {
      setRefusal(null)
      onChange(added.payments)
    } else setRefusal(added.text)
  }
  const nonCash = (result: BankResult | CardResult): Added =>
    withNonCash(
      payments,
      total,
      {
        type: result.type === 'bank' ? PaymentType.bank : PaymentType.card,
        mode: result.mode,
        amount: unitsOfAmount(result.amount),
        reference: typeof result.reference === 'string' ? result.reference : '',
        accountId: Number(result.accountId),
        depositId: typeof result.depositId === 'number' ? result.depositId : null,
        cardIssuer: typeof result.cardIssuer === 'string' ? result.cardIssuer : undefined,
        cardType: typeof result.cardType === 'string' ? result.cardType : undefined,
      },
      config,
    )
  const due = (type: (typeof PaymentType)[keyof typeof PaymentType]): number => amountOfUnits(remainingWithout(total, payments, type))
  const controlled = config.enableBankPaymentControl || config.enableAutoPayments || config.automateBankTransactions

  return (
    <section className="hotel-payments" aria-label="Payments">
      <dl className="hotel-figures">
        <dt>Applied</dt>
        <dd>{moneyText(appliedUnits(payments))}</dd>
        <dt>Remaining</dt>
        <dd data-testid="reservation-remaining">{moneyText(remainingUnits(total, payments))}</dd>
      </dl>
      <div className="hotel-methods">
        {Methods.map((method) => (
          <Button key={method.id} disabled={locked || methodDisabled(method.id, payments, total, available)} onClick={() => { setOpen(method.id) }}>
            {method.label}
          </Button>
        ))}
      </div>
      {refusal && <Alert>{refusal}</Alert>}
      <ul className="hotel-payment-list" aria-label="Payments added">
        {payments.map((payment, index) => (
          <li key={`${String(payment.type)}-${String(payment.depositId ?? index)}`}>
            {TypeNames[payment.type]} {moneyText(payment.amount)}
            {payment.type === PaymentType.cash && payment.cash !== payment.amount ? ` (tendered ${moneyText(payment.cash)})` : ''}
            {payment.reference ? ` · ${payment.reference}` : ''}
            <Button size="sm" disabled={locked} onClick={() => { onChange(payments.filter((_, at) => at !== index)) }}>
              Remove
            </Button>
          </li>
        ))}
      </ul>
      {open === 'cash' && (
        <CashDialog
          due={due(PaymentType.cash)}
          enteredBefore={null}
          money={money}
          onConfirm={(entered) => { take(withCash(payments, total, unitsOfAmount(entered))) }}
          onClose={() => { setOpen(null) }}
        />
      )}
      {open === 'credit' && (
        <CreditDialog
          due={due(PaymentType.credit)}
          available={amountOfUnits(available)}
          creditBefore={null}
          money={money}
          onConfirm={(amount) => { take(withCredit(payments, total, unitsOfAmount(amount), available)) }}
          onClose={() => { setOpen(null) }}
        />
      )}
      {open === 'bank' && (
        <BankDialog
          due={amountOfUnits(remainingUnits(total, payments))}
          amountBefore={null}
          config={config}
          money={money}
          justSelect={controlled}
          deferAuthorization
          requireReference
          currentUserId={user?.id}
          excludedDepositIds={payments.flatMap((payment) => (payment.depositId === undefined ? [] : [payment.depositId]))}
          onConfirm={(result) => { take(nonCash(result)) }}
          onClose={() => { setOpen(null) }}
        />
      )}
      {open === 'card' && (
        <CardDialog
          due={amountOfUnits(remainingUnits(total, payments))}
          amountBefore={null}
          config={config}
          money={money}
          deferAuthorization
          collectCardDetails
          onConfirm={(result) => { take(nonCash(result)) }}
          onClose={() => { setOpen(null) }}
        />
      )}
    </section>
  )
}
