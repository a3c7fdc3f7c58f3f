import type { Tone } from '../../kit/Badge.tsx'
import type { Supply } from './supplyService.ts'

// A purchase's payment state, as its badge and the note under it read.

export type PaymentStateKind = 'paid' | 'partial' | 'unpaid' | 'overdue' | 'ready' | 'sor'

export const StateTones: Record<PaymentStateKind, Tone> = { paid: 'success', partial: 'info', unpaid: 'neutral', overdue: 'danger', ready: 'warning', sor: 'brand' }

export interface PaymentState {
  kind: PaymentStateKind
  label: string
  note: string
}

const localDay = (date: Date): string =>
  `${String(date.getFullYear())}-${String(date.getMonth() + 1).padStart(2, '0')}-${String(date.getDate()).padStart(2, '0')}`

// What is left to pay: the payment record's figures, else the invoice's.
export const balanceOf = (supply: Supply): number => Math.max((supply.paymentAmount ?? supply.amount) - (supply.paymentPaid ?? supply.cash), 0)

export const isOverdue = (supply: Supply, now: Date): boolean =>
  !supply.isSOR && supply.dueDate !== null && localDay(new Date(supply.dueDate)) < localDay(now)

export const mayRecordPayment = (supply: Supply): boolean => (supply.paymentStatus === 3 || supply.paymentStatus === 4) && balanceOf(supply) > 0

const percent = (value: number | null): string => String(value ?? 0)

export function paymentState(supply: Supply, now: Date, dueText: (date: string) => string): PaymentState | null {
  if (supply.paymentStatus === 1) return { kind: 'paid', label: 'Fully Paid', note: '' }
  if (supply.paymentStatus !== 3 && supply.paymentStatus !== 4) return null
  const note = supply.isSOR
    ? `${percent(supply.percentSold)}% sold / ${percent(supply.sorThresholdPercent)}% expected`
    : supply.dueDate !== null
      ? `Due ${dueText(supply.dueDate)}`
      : ''
  if (isOverdue(supply, now)) return { kind: 'overdue', label: 'Overdue', note }
  if (supply.readyForPayment) return { kind: 'ready', label: 'Ready for payment', note }
  if (supply.isSOR) return { kind: 'sor', label: `SOR ${percent(supply.sorThresholdPercent)}%`, note }
  return supply.paymentStatus === 3 ? { kind: 'partial', label: 'Partially Paid', note } : { kind: 'unpaid', label: 'Unpaid', note }
}
