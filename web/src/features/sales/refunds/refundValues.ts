// What a refund is worth and how it may be paid out.

export interface RefundLineValue {
  quantity: number
  unitPrice: number
  percentDiscount?: number | null
}

// quantity × unit price × (1 − discount percent / 100)
export const lineValue = (line: RefundLineValue): number => line.quantity * line.unitPrice * (1 - (line.percentDiscount ?? 0) / 100)

export const refundTotal = (lines: readonly RefundLineValue[]): number => lines.reduce((sum, line) => sum + lineValue(line), 0)

export const PaymentMode = { cash: 0, bankTransfer: 4, credit: 3 } as const
export type RefundPaymentMode = (typeof PaymentMode)[keyof typeof PaymentMode]

export const PaymentModeNames: Readonly<Record<RefundPaymentMode, string>> = { 0: 'Cash', 4: 'Bank Transfer', 3: 'Credit' }

const CashAccountId = 1
const CreditAccountId = 3
const ValidModes: readonly number[] = [PaymentMode.cash, PaymentMode.bankTransfer, PaymentMode.credit]

// The outlet's `refundPaymentTypes`: comma-separated modes, of which only cash,
// bank transfer and credit count; none of them means not configured (null).
export function configuredModes(setting: unknown): RefundPaymentMode[] | null {
  const text = typeof setting === 'string' ? setting : typeof setting === 'number' ? String(setting) : ''
  const modes = text
    .split(',')
    .map((part) => part.trim())
    .filter((part) => /^\d+$/.test(part))
    .map(Number)
    .filter((mode): mode is RefundPaymentMode => ValidModes.includes(mode))
  return modes.length > 0 ? [...new Set(modes)] : null
}

// The modes offered for an authorised refund: the configured ones, credit only
// when the sale was paid on credit, cash when nothing is left; without the
// setting, credit for a credit sale, else cash.
export function offeredModes(setting: unknown, hasCreditPayment: boolean): RefundPaymentMode[] {
  const configured = configuredModes(setting)
  if (configured === null) return [hasCreditPayment ? PaymentMode.credit : PaymentMode.cash]
  const offered = configured.filter((mode) => mode !== PaymentMode.credit || hasCreditPayment)
  return offered.length > 0 ? offered : [PaymentMode.cash]
}

export interface RefundPayment {
  refundId: number
  paymentMode: RefundPaymentMode
  accountId: number
  posId: number
}

// The payment of a refund in the chosen mode; a bank transfer needs its account (null without one).
export function refundPayment(refundId: number, mode: RefundPaymentMode, bankAccountId: number | null, posId: number): RefundPayment | null {
  if (mode === PaymentMode.bankTransfer) return bankAccountId === null ? null : { refundId, paymentMode: mode, accountId: bankAccountId, posId }
  return { refundId, paymentMode: mode, accountId: mode === PaymentMode.credit ? CreditAccountId : CashAccountId, posId }
}
