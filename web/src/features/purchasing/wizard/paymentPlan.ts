import { nairaText } from '../../../shared/format/formatters.ts'
import { purchaseTotals, toCents, type AmountLine } from '../../../shared/stockLines/lineAmounts.ts'

// How a purchase is paid: the invoice discount, the payment made now or the
// earlier payments applied to it, and the terms for what remains.

export type PaymentStructure = 'enter' | 'existing' | 'later'
export const CashMode = 0
export const BankTransferMode = 4

export interface ChosenPayment {
  paymentId: number
  available: number
  amount: string
}

export interface BalanceTerms {
  kind: 'fixed' | 'sor'
  dueDate: string
  sorPercent: string
}

export interface PaymentChoice {
  invoicePercent: string
  structure: PaymentStructure | null
  amountPaid: string
  paymentMode: number
  bankAccountId: string
  chosen: readonly ChosenPayment[]
  terms: BalanceTerms
}

export const startChoice = (): PaymentChoice => ({
  invoicePercent: '0',
  structure: null,
  amountPaid: '',
  paymentMode: CashMode,
  bankAccountId: '',
  chosen: [],
  terms: { kind: 'fixed', dueDate: '', sorPercent: '' },
})

const typed = (text: string): number => {
  const value = Number(text)
  return text.trim() === '' || !Number.isFinite(value) ? 0 : value
}

export const exceedsTotalText = (net: number): string => `Cannot exceed the purchase total of ${nairaText(net)}`
export const exceedsAvailableText = (available: number): string => `Cannot exceed the ${nairaText(available)} available on this payment.`

export interface PaymentPlan {
  gross: number
  discount: number
  net: number
  // Lines carry their own discounts: the invoice percent is not used.
  lineDiscounts: boolean
  percentDiscount: number
  applied: number
  remaining: number
  amountPaid: number
  paymentStructure: 0 | 1 | 2
  paymentMode: number
  bankAccountId: number | null
  termsRequired: boolean
  termsComplete: boolean
  amountProblem: string | null
  chosenProblems: Record<number, string>
  // Everything the post needs of the payment is there and within its limits.
  payable: boolean
}

function termsCompleteOf(terms: BalanceTerms): boolean {
  if (terms.kind === 'fixed') return terms.dueDate !== ''
  const percent = Number(terms.sorPercent)
  return terms.sorPercent.trim() !== '' && Number.isInteger(percent) && percent >= 1 && percent <= 100
}

export function paymentPlan(lines: readonly AmountLine[], choice: PaymentChoice): PaymentPlan {
  const totals = purchaseTotals(lines)
  const lineDiscounts = lines.some((line) => (line.percentDiscount ?? 0) > 0)
  const percent = Math.min(Math.max(typed(choice.invoicePercent), 0), 100)
  const discount = toCents(lineDiscounts ? totals.discount : (totals.gross * percent) / 100)
  const net = toCents(totals.gross - discount)
  const { structure } = choice
  const chosenTotal = toCents(choice.chosen.reduce((sum, entry) => sum + typed(entry.amount), 0))
  const applied = structure === 'existing' ? chosenTotal : structure === 'enter' ? toCents(typed(choice.amountPaid)) : 0
  const amountPaid = structure === 'enter' ? applied : 0
  const paymentStructure = structure !== 'enter' || applied <= 0 ? 2 : net - applied > 0 ? 0 : 1
  const paymentMode = structure === 'enter' ? choice.paymentMode : CashMode
  const bankTransfer = structure === 'enter' && choice.paymentMode === BankTransferMode && amountPaid > 0
  const bankAccountId = bankTransfer && choice.bankAccountId !== '' ? Number(choice.bankAccountId) : null
  const termsRequired = net - amountPaid > 0 && (structure === 'later' || structure === 'enter' || (structure === 'existing' && chosenTotal > 0))
  const termsComplete = !termsRequired || termsCompleteOf(choice.terms)
  const amountProblem = structure === 'enter' && amountPaid > net ? exceedsTotalText(net) : null
  const chosenProblems: Record<number, string> = {}
  if (structure === 'existing') for (const entry of choice.chosen) if (typed(entry.amount) > entry.available) chosenProblems[entry.paymentId] = exceedsAvailableText(entry.available)
  const existingReady = choice.chosen.length > 0 && choice.chosen.every((entry) => typed(entry.amount) > 0) && chosenTotal > 0
  const payable =
    structure !== null &&
    termsComplete &&
    amountProblem === null &&
    Object.keys(chosenProblems).length === 0 &&
    (structure !== 'enter' || !bankTransfer || bankAccountId !== null) &&
    (structure !== 'existing' || existingReady)
  return {
    gross: totals.gross,
    discount,
    net,
    lineDiscounts,
    percentDiscount: lineDiscounts ? 0 : percent,
    applied,
    remaining: Math.max(toCents(net - applied), 0),
    amountPaid,
    paymentStructure,
    paymentMode,
    bankAccountId,
    termsRequired,
    termsComplete,
    amountProblem,
    chosenProblems,
    payable,
  }
}

// "Set to the most that can be applied": what the net leaves after the other
// chosen payments, no more than this payment has.
export function mostApplicable(net: number, chosen: readonly ChosenPayment[], paymentId: number): string {
  const others = chosen.filter((entry) => entry.paymentId !== paymentId).reduce((sum, entry) => sum + typed(entry.amount), 0)
  const available = chosen.find((entry) => entry.paymentId === paymentId)?.available ?? 0
  return Math.min(Math.max(net - others, 0), available).toFixed(2)
}
