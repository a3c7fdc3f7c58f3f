import { DefaultDecimalPlaces, fromMinorUnits, toMinorUnits } from '../money/index.ts'

// The money rules of the payment dialogs and of adding a payment to a sale.

export type PaymentType = 'cash' | 'card' | 'bank' | 'credit'

export interface PaymentMethod {
  id: PaymentType
  label: string
  colour: string
}

export const PaymentMethods: readonly PaymentMethod[] = [
  { id: 'cash', label: 'Cash', colour: '#10b981' },
  { id: 'card', label: 'Card', colour: '#3b82f6' },
  { id: 'bank', label: 'Bank', colour: '#8b5cf6' },
  { id: 'credit', label: 'Credit', colour: '#f59e0b' },
]

export function paymentButtonDisabled(type: PaymentType, outstanding: number, hasCustomer: boolean): boolean {
  return outstanding <= 0 || (type === 'credit' && !hasCustomer)
}

// A scanned barcode typed into the cash field reads as a huge amount.
const CashCeilingFloor = 10_000
const CashCeilingFactor = 50
const CashCeilingMax = 922337203685477
export const CashTooHighText = 'Cash entered is unusually high for this sale. Check the amount and clear any scanned barcode.'

export function cashCeiling(due: number): number {
  return Math.min(CashCeilingMax, Math.max(CashCeilingFloor, CashCeilingFactor * due))
}

export function cashRefusal(entered: number, due: number): string | null {
  if (!Number.isFinite(entered) || entered > cashCeiling(due)) return CashTooHighText
  return null
}

export const cashChange = (entered: number, due: number): number => Math.max(0, entered - due)

// What a customer may still take on credit: money held plus the limit left
// after what is owed, summed in minor units so 20.3 − 10.2 is 10.10 exactly.
export function availableCredit(balance: number, creditLimit: number, places: number = DefaultDecimalPlaces): number {
  const held = toMinorUnits(balance, places)
  const limit = toMinorUnits(creditLimit, places)
  return fromMinorUnits(Math.max(0, held) + Math.max(0, limit + Math.min(0, held)), places)
}

export const CreditTooHighText = 'Amount exceeds available credit'

export function creditValid(amount: number, available: number, due: number, places: number = DefaultDecimalPlaces): boolean {
  const entered = toMinorUnits(amount, places)
  return amount > 0 && entered <= Math.min(toMinorUnits(available, places), toMinorUnits(due, places))
}

export const InvalidAmountText = 'Please enter a valid amount'
export const bankOverDueText = 'Amount cannot exceed total due. No change is given for bank payments.'
export const cardOverDueText = 'Amount cannot exceed total due. No change is given for card payments.'

// The first step of the bank and card dialogs: no change is given.
export function nonCashAmountRefusal(type: 'bank' | 'card', amount: number, due: number, places = 2): string | null {
  if (!Number.isFinite(amount) || amount <= 0) return InvalidAmountText
  if (toMinorUnits(amount, places) > toMinorUnits(due, places)) return type === 'bank' ? bankOverDueText : cardOverDueText
  return null
}

export interface PaymentEntry {
  id: number
  type: PaymentType
  amount: number
  accountId: number | null
  enteredAmount?: number
  changeAmount?: number
  reference?: string | null
  description?: string | null
  depositId?: number | null
  [field: string]: unknown
}

export const FullyPaidText = 'This order has been fully paid. No additional payments needed.'
export const CreditNeedsCustomerText = 'Please select a customer before using credit payment.'
export const NoCreditText = 'This customer has no available credit.'

export function paymentRefusal(type: PaymentType, outstanding: number, customer: { balance: number; creditLimit: number } | null): string | null {
  if (outstanding <= 0) return FullyPaidText
  if (type !== 'credit') return null
  if (customer === null) return CreditNeedsCustomerText
  if (availableCredit(customer.balance, customer.creditLimit) <= 0) return NoCreditText
  return null
}

const CashAccount = 1
const CreditAccount = 2

// Each type has one entry at most; a new amount replaces the old one and is
// capped at what is still owed without it.
export function withPayment(
  payments: readonly PaymentEntry[],
  type: PaymentType,
  amount: number,
  outstandingWithout: number,
  fields: Partial<PaymentEntry> = {},
  places = 2,
  now: () => number = Date.now,
): PaymentEntry[] {
  const existing = payments.find((payment) => payment.type === type)
  const kept = fromMinorUnits(Math.max(0, Math.min(toMinorUnits(amount, places), toMinorUnits(outstandingWithout, places))), places)
  const others = payments.filter((payment) => payment.type !== type)
  let entry: PaymentEntry
  if (type === 'cash') {
    entry = { ...fields, id: now(), type, amount: kept, accountId: CashAccount, enteredAmount: amount, changeAmount: fromMinorUnits(toMinorUnits(amount, places) - toMinorUnits(kept, places), places) }
  } else if (type === 'credit') {
    entry = { ...fields, id: now(), type, amount: kept, accountId: existing?.accountId ?? CreditAccount }
  } else {
    entry = { ...fields, id: now(), type, amount: kept, accountId: fields.accountId ?? null }
  }
  return [...others, entry]
}

// A deposit another user holds, or whose lock time cannot be read, is locked.
export interface DepositLock {
  lockedTill?: string | null
  lockedById?: number | null
}

const positiveSafe = (value: unknown): value is number => typeof value === 'number' && Number.isSafeInteger(value) && value > 0

export function isDepositLocked(deposit: DepositLock, userId: unknown, now: number = Date.now()): boolean {
  if (deposit.lockedTill === null || deposit.lockedTill === undefined || deposit.lockedTill === '') return false
  const till = Date.parse(deposit.lockedTill)
  if (Number.isNaN(till)) return true
  if (till <= now) return false
  const own = positiveSafe(deposit.lockedById) && positiveSafe(userId) && deposit.lockedById === userId
  return !own
}

// Deposits on the service's low account ids name no real bank account.
const LastPlaceholderAccount = 21
export const needsDestinationAccount = (accountId: number, freshAccounts: boolean): boolean => freshAccounts && accountId <= LastPlaceholderAccount
