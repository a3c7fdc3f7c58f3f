import { nairaText } from '../../../shared/format/formatters.ts'
import type { PaymentFields, PaymentResult } from '../supplyService.ts'

// The payment forms' checks, bodies and the words a result is told in.

export const PaymentModes = [
  { value: 0, label: 'Cash' },
  { value: 4, label: 'Bank Transfer' },
] as const
export const BankTransfer = 4

export interface PaymentForm {
  amount: string
  paymentMode: number
  bankAccountId: string
  remark: string
}

export const paymentFormFor = (amount: number): PaymentForm => ({ amount: amount > 0 ? amount.toFixed(2) : '', paymentMode: 0, bankAccountId: '', remark: '' })

export const AmountRefusal = 'Enter an amount greater than 0.'

// The first thing wrong with a form, or null.
export function paymentRefusal(form: PaymentForm): string | null {
  if (!(Number(form.amount) > 0)) return AmountRefusal
  if (form.paymentMode === BankTransfer && form.bankAccountId === '') return 'Select a bank account.'
  return null
}

// The form a sent payment was made from, to show it again while it is unconfirmed.
export const paymentFormOf = (fields: PaymentFields): PaymentForm => ({
  amount: fields.amount.toFixed(2),
  paymentMode: fields.paymentMode,
  bankAccountId: fields.bankAccountId === null ? '' : String(fields.bankAccountId),
  remark: fields.remark,
})

export const paymentFields = (form: PaymentForm): PaymentFields => ({
  amount: Number(form.amount),
  paymentMode: form.paymentMode,
  bankAccountId: form.paymentMode === BankTransfer ? Number(form.bankAccountId) : null,
  remark: form.remark.trim(),
})

export function recordedText(result: PaymentResult): string {
  if (result.unappliedAmount > 0)
    return `Payment recorded. ${nairaText(result.appliedToThisInvoice)} applied to this purchase; ${nairaText(result.unappliedAmount)} left as credit on the supplier's account.`
  return 'Payment recorded.'
}

export function appliedText(applied: number, stillAvailable: number): string {
  return stillAvailable > 0
    ? `${nairaText(applied)} applied to this purchase; ${nairaText(stillAvailable)} is still available on that payment.`
    : `${nairaText(applied)} applied to this purchase.`
}

export const SupplierPaidText = 'Payment recorded. It stays available to apply to a purchase whenever you need it.'
