import type { BalanceTerms } from './paymentPlan.ts'
import type { SupplyTerm } from './purchaseService.ts'

// The supplier's standing terms as a schedule for this purchase's balance,
// and the schedule as the standing terms to remember.

const DayMs = 86_400_000

const dayOf = (text: string): Date | null => {
  const date = new Date(`${text.slice(0, 10)}T00:00:00`)
  return Number.isNaN(date.getTime()) ? null : date
}
const pad = (value: number): string => String(value).padStart(2, '0')
const dayText = (date: Date): string => `${String(date.getFullYear())}-${pad(date.getMonth() + 1)}-${pad(date.getDate())}`

export function prefilledTerms(term: SupplyTerm | null, supplyDate: string): { terms: BalanceTerms; note: string } | null {
  if (term === null) return null
  if (term.isSOR && term.sorThresholdPercent !== null) {
    return { terms: { kind: 'sor', dueDate: '', sorPercent: String(term.sorThresholdPercent) }, note: `Pre-filled from this supplier's standing terms (Sale or Return, ${String(term.sorThresholdPercent)}% sold).` }
  }
  const start = dayOf(supplyDate)
  if (term.paymentDueDays === null || start === null) return null
  const days = term.paymentDueDays
  start.setDate(start.getDate() + days)
  return {
    terms: { kind: 'fixed', dueDate: dayText(start), sorPercent: '' },
    note: `Pre-filled from this supplier's standing terms (payment due ${String(days)} day${days === 1 ? '' : 's'} after the purchase).`,
  }
}

export interface StandingTerms {
  isSOR: boolean
  sorThresholdPercent: number | null
  paymentDueDays: number | null
}

export function standingTerms(terms: BalanceTerms, supplyDate: string): StandingTerms {
  if (terms.kind === 'sor') return { isSOR: true, sorThresholdPercent: Number(terms.sorPercent), paymentDueDays: null }
  const start = dayOf(supplyDate)
  const due = dayOf(terms.dueDate)
  const days = start === null || due === null ? 0 : Math.max(Math.round((due.getTime() - start.getTime()) / DayMs), 0)
  return { isSOR: false, sorThresholdPercent: null, paymentDueDays: days }
}
