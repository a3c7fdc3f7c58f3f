import type { SupplyTerm } from '../supplyService.ts'

// A supplier's standing terms as typed, and the body they save as.

export interface SupplyTermForm {
  isSOR: boolean
  soldPercent: string
  dueDays: string
}

export const SoldPercentText = 'Enter a sold percentage from 1 to 100.'
export const DueDaysText = 'Enter the payment days as a whole number of 0 or more.'

export const NoTerm: SupplyTerm = { isSOR: false, sorThresholdPercent: null, paymentDueDays: null }

export const termFormOf = (term: SupplyTerm): SupplyTermForm => ({
  isSOR: term.isSOR,
  soldPercent: term.sorThresholdPercent === null ? '' : String(term.sorThresholdPercent),
  dueDays: term.paymentDueDays === null ? '' : String(term.paymentDueDays),
})

export function termBody(form: SupplyTermForm): { body: SupplyTerm } | { problem: string } {
  if (form.isSOR) {
    const percent = Number(form.soldPercent.trim())
    if (form.soldPercent.trim() === '' || !Number.isFinite(percent) || percent < 1 || percent > 100) return { problem: SoldPercentText }
    return { body: { isSOR: true, sorThresholdPercent: percent, paymentDueDays: null } }
  }
  const days = form.dueDays.trim()
  if (days === '') return { body: NoTerm }
  return /^\d+$/.test(days) ? { body: { isSOR: false, sorThresholdPercent: null, paymentDueDays: Number(days) } } : { problem: DueDaysText }
}
