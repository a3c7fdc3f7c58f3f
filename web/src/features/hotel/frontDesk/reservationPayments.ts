import { availableCredit } from '../../../shared/payments/paymentRules.ts'
import type { PaymentConfig } from '../../../shared/payments/paymentConfig.ts'
import { amountOfUnits, unitsOfAmount, type Units } from './exactMoney.ts'

// The payments of a reservation, summed and compared in ten-thousandths.

export const PaymentType = { cash: 0, card: 2, credit: 3, bank: 4 } as const
export type PaymentTypeId = (typeof PaymentType)[keyof typeof PaymentType]

export interface ReservationPayment {
  type: PaymentTypeId
  amount: Units
  // Tendered; cash only.
  cash: Units
  reference?: string
  bankAccountId?: number
  depositId?: number
  cardIssuer?: string
  cardType?: string
}

export const PrecisionText = 'Enter a positive payment with no more than four decimal places. This amount cannot be submitted without changing its precision.'
export const CoveredText = 'This reservation is already covered by other payments. Remove or reduce another payment before adding cash.'
export const UnsupportedModeText = 'This payment mode is not supported for reservations.'
export const ReferenceText = 'A bank payment reference or teller number is required.'
export const ConfiguredModeText = 'Use the configured payment mode and provide the required reference, card issuer bank and card type.'
export const FullPaymentText =
  'The full payment must be positive, use no more than four decimal places and fit the remaining balance. Deposits cannot be split or truncated.'
export const AccountText = 'Choose a valid account and an unused bank payment.'
export const TotalText =
  'The quoted total must be positive and exactly representable with up to four decimal places. Refresh the quote or contact support; no rounding will be applied.'

export type Added = { ok: true; payments: ReservationPayment[] } | { ok: false; text: string }

const sum = (payments: readonly ReservationPayment[]): Units => payments.reduce((total, payment) => total + payment.amount, 0)
const others = (payments: readonly ReservationPayment[], type: PaymentTypeId) => payments.filter((payment) => payment.type !== type)

export const appliedUnits = sum

export const remainingUnits = (total: Units, payments: readonly ReservationPayment[]): Units => Math.max(0, total - sum(payments))

// What remains when the payment of one type is left out.
export const remainingWithout = (total: Units, payments: readonly ReservationPayment[], type: PaymentTypeId): Units => remainingUnits(total, others(payments, type))

// The quote's total, when it is positive and exact.
export function quotedTotal(value: unknown): Units | null {
  const units = unitsOfAmount(value)
  return units !== null && units > 0 ? units : null
}

export function availableCreditUnits(balance: number, creditLimit: number): Units {
  return unitsOfAmount(availableCredit(balance, creditLimit)) ?? 0
}

const positive = (units: Units | null): units is Units => units !== null && units > 0

// Cash applies what is still owed without it and keeps what was tendered.
export function withCash(payments: readonly ReservationPayment[], total: Units, tendered: Units | null): Added {
  if (!positive(tendered)) return { ok: false, text: PrecisionText }
  const owed = remainingWithout(total, payments, PaymentType.cash)
  if (owed === 0) return { ok: false, text: CoveredText }
  return { ok: true, payments: [...others(payments, PaymentType.cash), { type: PaymentType.cash, amount: Math.min(tendered, owed), cash: tendered }] }
}

export function withCredit(payments: readonly ReservationPayment[], total: Units, amount: Units | null, available: Units): Added {
  if (!positive(amount)) return { ok: false, text: PrecisionText }
  const applied = Math.min(amount, available, remainingWithout(total, payments, PaymentType.credit))
  return { ok: true, payments: [...others(payments, PaymentType.credit), { type: PaymentType.credit, amount: applied, cash: 0 }] }
}

export interface NonCashEntry {
  type: typeof PaymentType.bank | typeof PaymentType.card
  // A typed-in entry, or one of the bank deposits already recorded.
  mode: 'manual' | 'selection'
  amount: Units | null
  reference: string
  accountId: number
  depositId: number | null
  cardIssuer?: string
  cardType?: string
}

const blank = (text: string | undefined): boolean => (text ?? '').trim() === ''
const positiveId = (id: number | null): id is number => id !== null && Number.isSafeInteger(id) && id > 0

function nonCashRefusal(payments: readonly ReservationPayment[], total: Units, entry: NonCashEntry, config: PaymentConfig): string | null {
  const card = entry.type === PaymentType.card
  if (card && (config.enableAutoPayments || entry.mode !== 'manual')) return UnsupportedModeText
  if (!card && blank(entry.reference)) return ReferenceText
  const controlled = config.enableBankPaymentControl || config.enableAutoPayments || config.automateBankTransactions
  if (!card && entry.mode === 'manual' && controlled) return ConfiguredModeText
  if (card && !config.disablePOSExtraDetails && (blank(entry.reference) || blank(entry.cardIssuer) || blank(entry.cardType))) return ConfiguredModeText
  if (!positive(entry.amount) || entry.amount > remainingUnits(total, payments)) return FullPaymentText
  if (!positiveId(entry.accountId)) return AccountText
  if (entry.mode === 'selection') {
    if (!positiveId(entry.depositId) || payments.some((payment) => payment.depositId === entry.depositId)) return AccountText
  } else if (entry.depositId !== null) return AccountText
  return null
}

// Bank payments by reference or chosen deposit and manual card payments, each whole.
export function withNonCash(payments: readonly ReservationPayment[], total: Units, entry: NonCashEntry, config: PaymentConfig): Added {
  const refusal = nonCashRefusal(payments, total, entry, config)
  if (refusal !== null || entry.amount === null) return { ok: false, text: refusal ?? FullPaymentText }
  const payment: ReservationPayment = { type: entry.type, amount: entry.amount, cash: 0, reference: entry.reference.trim(), bankAccountId: entry.accountId }
  if (entry.depositId !== null) payment.depositId = entry.depositId
  if (entry.type === PaymentType.card && !blank(entry.cardIssuer)) payment.cardIssuer = entry.cardIssuer?.trim()
  if (entry.type === PaymentType.card && !blank(entry.cardType)) payment.cardType = entry.cardType?.trim()
  return { ok: true, payments: [...payments, payment] }
}

export type MethodName = 'cash' | 'credit' | 'bank' | 'card'

export function methodDisabled(method: MethodName, payments: readonly ReservationPayment[], total: Units, available: Units): boolean {
  switch (method) {
    case 'bank':
    case 'card':
      return remainingUnits(total, payments) === 0
    case 'cash':
      return remainingWithout(total, payments, PaymentType.cash) === 0
    case 'credit':
      return available === 0 || remainingWithout(total, payments, PaymentType.credit) === 0
  }
}

export const paidExactly = (total: Units, payments: readonly ReservationPayment[]): boolean => sum(payments) === total

// A payment as the reservation request carries it.
export function paymentBody(payment: ReservationPayment): Record<string, unknown> {
  const { type, amount, cash, ...details } = payment
  return { type, amount: amountOfUnits(amount), cash: type === PaymentType.cash ? amountOfUnits(cash) : 0, ...details }
}
