import { inputStatusText } from './adjustmentRules.ts'
import type { Exemption, ExemptionBody } from './exemptionService.ts'

// Lateness or overtime forgiven for one day: a payroll input attendance uses.

export const ExemptionTypes = [
  { type: 0, label: 'Lateness' },
  { type: 1, label: 'Overtime' },
] as const

export const exemptionTypeName = (type: number): string => (type === 1 ? 'Overtime' : 'Lateness')

export const ExemptionReasonLimit = 50

export interface ExemptionForm {
  staffId: string
  type: '0' | '1'
  description: string
  date: string
}

export type ExemptionProblems = Partial<Record<keyof ExemptionForm, string>>

export function exemptionBody(form: ExemptionForm): { body: ExemptionBody } | { problems: ExemptionProblems } {
  const description = form.description.trim()
  const problems: ExemptionProblems = {}
  if (form.staffId === '') problems.staffId = 'Choose a staff member.'
  if (description === '') problems.description = 'Enter the reason.'
  else if (description.length > ExemptionReasonLimit) problems.description = `A reason has at most ${String(ExemptionReasonLimit)} characters.`
  if (form.date === '') problems.date = 'Enter the effective date.'
  if (Object.keys(problems).length > 0) return { problems }
  return { body: { staffId: Number(form.staffId), description, type: Number(form.type), date: form.date } }
}

// A record's form, or a held save's.
export const exemptionForm = (exemption: ExemptionBody | null, today: string): ExemptionForm =>
  exemption === null
    ? { staffId: '', type: '0', description: '', date: today }
    : { staffId: String(exemption.staffId), type: exemption.type === 1 ? '1' : '0', description: exemption.description, date: exemption.date.slice(0, 10) }

// Staff, reason, the exemption's type and "applied"/"pending".
export function matchesExemption(exemption: Exemption, search: string): boolean {
  const needle = search.trim().toLowerCase()
  return needle === '' || [exemption.staff, exemption.description, exemptionTypeName(exemption.type), inputStatusText(exemption.applied)].some((text) => text.toLowerCase().includes(needle))
}
