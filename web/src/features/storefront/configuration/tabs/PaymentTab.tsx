import { useId, useState } from 'react'
import { Alert } from '../../../../kit/Alert.tsx'
import { TextField } from '../../../../kit/Field.tsx'
import { orNull } from '../configDocument.ts'
import { ChoiceField, Group, SaveButton, Toggle } from '../formParts.tsx'
import type { StorefrontTabProps } from './storefrontTab.ts'
import { useTabFields } from './useTabFields.ts'

const Banks = ['Access Bank', 'First Bank', 'GTBank', 'UBA', 'Zenith Bank', 'Fidelity Bank', 'Polaris Bank', 'Stanbic IBTC', 'Sterling Bank', 'Union Bank', 'Keystone Bank', 'Opay', 'Kuda Bank', 'Moniepoint', 'Palmpay', 'Wema Bank', 'Ecobank', 'Heritage Bank', 'Providus Bank', 'Titan Trust Bank']

const Switches = [
  ['allowBankTransfer', 'Bank transfer'],
  ['allowDebitCredit', 'Debit and credit cards'],
  ['allowCreditPayments', 'Credit (pay later)'],
  ['allowPaymentOnDelivery', 'Payment on delivery'],
] as const

// The account number is digits only, ten at most.
const accountDigits = (typed: string): string => typed.replace(/\D/g, '').slice(0, 10)

export function PaymentTab({ document, save, saving }: StorefrontTabProps) {
  const banks = useId()
  const { fields, set } = useTabFields(document, ['paymentMethod', 'onlinePaymentProvider', 'bankAccountName', 'bankAccountNumber', 'bankName', 'onlinePaymentFulfillment', ...Switches.map(([key]) => key)])
  const [number, setNumber] = useState(accountDigits(fields.bankAccountNumber ?? ''))
  const submit = () => void save({ ...fields, bankAccountName: orNull(fields.bankAccountName), bankName: orNull(fields.bankName), bankAccountNumber: orNull(number) }, 'Payment settings saved')
  return (
    <div className="sf-tab">
      <Group title="How customers pay">
        <ChoiceField label="Payment method" value={fields.paymentMethod} onChange={(next) => { set('paymentMethod', next) }} options={[{ value: 'bank', label: 'Bank Account' }, { value: 'thirdparty', label: 'Third-party Provider' }]} />
        {Switches.map(([key, label]) => <Toggle key={key} label={label} checked={fields[key]} onChange={(next) => { set(key, next) }} />)}
      </Group>
      {fields.paymentMethod === 'bank' ? (
        <Group title="Bank account">
          <div className="sf-grid">
            <TextField label="Account name" value={fields.bankAccountName ?? ''} onChange={(event) => { set('bankAccountName', event.target.value) }} />
            <TextField label="Account number" inputMode="numeric" value={number} onChange={(event) => { setNumber(accountDigits(event.target.value)) }} />
            <TextField label="Bank name" list={banks} value={fields.bankName ?? ''} onChange={(event) => { set('bankName', event.target.value) }} />
          </div>
          <datalist id={banks}>{Banks.map((bank) => <option key={bank} value={bank} />)}</datalist>
        </Group>
      ) : (
        <Group title="Online payments">
          <ChoiceField
            label="Provider"
            value={fields.onlinePaymentProvider}
            onChange={(next) => { set('onlinePaymentProvider', next) }}
            options={[{ value: 'paystack', label: 'Paystack' }, { value: 'squad', label: 'Squad' }, { value: 'stripe', label: 'Stripe' }]}
            help="Card payments use this provider; set it up among the payment integrations."
          />
          <ChoiceField
            label="Fulfilment of paid orders"
            value={fields.onlinePaymentFulfillment}
            onChange={(next) => { set('onlinePaymentFulfillment', next) }}
            options={[{ value: 'auto', label: 'Automatic: deduct stock when the provider confirms payment' }, { value: 'manual', label: 'Manual: hold the order pending until its status is changed' }]}
          />
        </Group>
      )}
      {fields.allowBankTransfer && <Alert tone="info">Bank-transfer orders are always held for manual approval.</Alert>}
      <SaveButton busy={saving} onClick={submit} />
    </div>
  )
}
