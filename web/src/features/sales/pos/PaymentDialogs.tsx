import { AuthService } from '../../../platform/auth/authService.ts'
import { BankDialog } from '../../../shared/payments/BankDialog.tsx'
import { CardDialog } from '../../../shared/payments/CardDialog.tsx'
import { CashDialog } from '../../../shared/payments/CashDialog.tsx'
import { CreditDialog } from '../../../shared/payments/CreditDialog.tsx'
import type { PaymentConfig } from '../../../shared/payments/paymentConfig.ts'
import { availableCredit, type PaymentEntry, type PaymentType } from '../../../shared/payments/paymentRules.ts'
import type { SaleCustomer } from './checkoutLine.ts'

interface Props {
  open: PaymentType
  // What is owed without this type's own entry.
  due: number
  payments: readonly PaymentEntry[]
  customer: SaleCustomer | null
  config: PaymentConfig
  money: (amount: number) => string
  onAdd: (type: PaymentType, amount: number, fields?: Partial<PaymentEntry>) => void
  onClose: () => void
}

// The dialog of the payment button pressed.
export function PaymentDialogs({ open, due, payments, customer, config, money, onAdd, onClose }: Props) {
  const existing = payments.find((payment) => payment.type === open) ?? null
  const userId = Number(AuthService.getStoredUser()?.id ?? Number.NaN)
  switch (open) {
    case 'cash':
      return <CashDialog due={due} enteredBefore={existing?.enteredAmount ?? null} money={money} onConfirm={(entered) => {
        onAdd('cash', entered)
      }} onClose={onClose} />
    case 'credit':
      return (
        <CreditDialog
          due={due}
          available={availableCredit(customer?.balance ?? 0, customer?.creditLimit ?? 0)}
          creditBefore={existing?.amount ?? null}
          money={money}
          onConfirm={(amount) => {
            onAdd('credit', amount)
          }}
          onClose={onClose}
        />
      )
    case 'bank':
      return (
        <BankDialog
          due={due}
          amountBefore={existing?.amount ?? null}
          config={config}
          money={money}
          currentUserId={userId}
          excludedDepositIds={payments.flatMap((payment) => (payment.type !== 'bank' && payment.depositId ? [payment.depositId] : []))}
          onConfirm={({ amount, ...fields }) => {
            onAdd('bank', amount, fields)
          }}
          onClose={onClose}
        />
      )
    case 'card':
      return <CardDialog due={due} amountBefore={existing?.amount ?? null} config={config} money={money} collectCardDetails onConfirm={({ amount, ...fields }) => {
        onAdd('card', amount, fields)
      }} onClose={onClose} />
  }
}
