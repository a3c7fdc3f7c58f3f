import { quantityProblem } from '../../../shared/stockLines/quantityRule.ts'
import type { Supply, SupplyTerm } from '../supplyService.ts'
import { localDay, type CorrectionCopy, type ItemCopy } from './correctionCopy.ts'

// The correction as the service takes it, or the first problem with it.

export const DuplicateTransfersText = 'This purchase has duplicate transferred products. Correct the purchase without changing those transfer-linked products for now.'
export const DueDateText = 'Select a payment due date.'
export const SoldPercentText = 'Enter a sold percentage from 1 to 100.'
export const UnitCostText = 'Enter a unit cost of 0 or more.'
export const DiscountText = 'Enter a discount from 0 to 100.'

export type TermsMode = 'fixed' | 'sor'

export interface TermsForm {
  mode: TermsMode
  // YYYY-MM-DD
  dueDate: string
  soldPercent: string
}

export interface CorrectionBody {
  supplierId: number
  supplyDate: string | null
  externalInvoiceNo: string | null
  items: { stockId: number; productId: number; quantity: number; unitCost: number; percentDiscount: number; transfers: { stockId: number; quantity: number }[] }[]
  dueDate?: string | null
  isSOR?: boolean
  sorThresholdPercent?: number | null
}

const DayMs = 86_400_000

// The schedule section opens on the supplier's standing terms, when it has any.
export function termsFrom(term: SupplyTerm | null, today: Date): TermsForm {
  if (term?.isSOR === true) return { mode: 'sor', dueDate: '', soldPercent: term.sorThresholdPercent === null ? '' : String(term.sorThresholdPercent) }
  const days = term?.paymentDueDays ?? null
  return { mode: 'fixed', dueDate: days === null ? '' : localDay(new Date(today.getTime() + days * DayMs).toISOString()), soldPercent: '' }
}

export type CorrectionOutcome = { body: CorrectionBody } | { problem: string }

const figureProblem = (text: string, maximum: number, message: string): string | null => {
  const value = Number(text.trim())
  return text.trim() === '' || !Number.isFinite(value) || value < 0 || value > maximum ? message : null
}

// Only what was changed is checked again: a quantity posted with more
// decimals than the rule allows goes back as it was.
function itemProblem(posted: ItemCopy, edited: ItemCopy): string | null {
  const changed = (before: string, after: string) => before !== after
  const problems = [
    changed(posted.quantity, edited.quantity) ? quantityProblem(edited.quantity, { allowFractions: edited.allowFractions }) : null,
    changed(posted.unitCost, edited.unitCost) ? figureProblem(edited.unitCost, Number.POSITIVE_INFINITY, UnitCostText) : null,
    changed(posted.percentDiscount, edited.percentDiscount) ? figureProblem(edited.percentDiscount, 100, DiscountText) : null,
    ...edited.transfers.map((transfer, at) =>
      changed(posted.transfers.at(at)?.quantity ?? '', transfer.quantity) ? quantityProblem(transfer.quantity, { allowFractions: edited.allowFractions, allowZero: true }) : null,
    ),
  ]
  const problem = problems.find((found) => found !== null)
  return problem === undefined ? null : `${edited.product || 'Product'}: ${problem}`
}

function termsOf(terms: TermsForm): Pick<CorrectionBody, 'dueDate' | 'isSOR' | 'sorThresholdPercent'> | string {
  if (terms.mode === 'fixed') return terms.dueDate === '' ? DueDateText : { dueDate: terms.dueDate, isSOR: false, sorThresholdPercent: null }
  const percent = Number(terms.soldPercent.trim())
  if (terms.soldPercent.trim() === '' || !Number.isFinite(percent) || percent < 1 || percent > 100) return SoldPercentText
  return { dueDate: null, isSOR: true, sorThresholdPercent: percent }
}

// `terms` is given only while the schedule section is shown.
export function correctionBody(supply: Supply, posted: CorrectionCopy, edited: CorrectionCopy, terms: TermsForm | null): CorrectionOutcome {
  if (edited.items.some((item) => item.transferLinked)) return { problem: DuplicateTransfersText }
  for (const [index, item] of edited.items.entries()) {
    const problem = itemProblem(posted.items[index] ?? item, item)
    if (problem !== null) return { problem }
  }
  const schedule = terms === null ? {} : termsOf(terms)
  if (typeof schedule === 'string') return { problem: schedule }
  return {
    body: {
      supplierId: edited.supplierId,
      supplyDate: edited.date !== posted.date && edited.date !== '' ? new Date(`${edited.date}T00:00:00`).toISOString() : supply.date,
      externalInvoiceNo: edited.reference.trim() === '' ? null : edited.reference.trim(),
      items: edited.items.map((item) => ({
        stockId: item.stockId,
        productId: item.productId,
        quantity: Number(item.quantity),
        unitCost: Number(item.unitCost),
        percentDiscount: Number(item.percentDiscount),
        transfers: item.transfers.map((transfer) => ({ stockId: transfer.stockId, quantity: Number(transfer.quantity) })),
      })),
      ...schedule,
    },
  }
}
