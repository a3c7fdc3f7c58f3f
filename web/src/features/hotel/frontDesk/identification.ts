export interface IdentificationForm {
  idTypeId: string
  idNo: string
  issueDate: string
  expiryDate: string
}

export const emptyIdentification: IdentificationForm = { idTypeId: '', idNo: '', issueDate: '', expiryDate: '' }

const text = (value: unknown): string => (typeof value === 'string' ? value : typeof value === 'number' ? String(value) : '')

// The stored profile's identification as form texts; dates as their day.
export function identificationOf(profile: unknown): IdentificationForm {
  if (profile === null || typeof profile !== 'object') return emptyIdentification
  const stored = profile as Record<string, unknown>
  const idTypeId = Number(stored.idTypeId) > 0 ? text(stored.idTypeId) : ''
  return { idTypeId, idNo: text(stored.idNo), issueDate: text(stored.issueDate).slice(0, 10), expiryDate: text(stored.expiryDate).slice(0, 10) }
}

// The first thing that keeps the identification from being current and valid
// for a check-in, or null; `today` is the local YYYY-MM-DD.
export function identificationProblem(form: IdentificationForm, idTypeIds: readonly number[], today: string): string | null {
  if (!idTypeIds.includes(Number(form.idTypeId))) return 'Select an ID type.'
  if ([form.idNo, form.issueDate, form.expiryDate].some((value) => value.trim() === '')) return 'Enter the ID number, issue date and expiry date.'
  if (form.issueDate > today) return 'The issue date cannot be after today.'
  if (form.expiryDate <= form.issueDate) return 'The expiry date must be after the issue date.'
  if (form.expiryDate < today) return 'This identification has expired. Enter a current identification.'
  return null
}

// The whole stored profile goes back with the identification replaced: the
// service keeps only what it is sent.
export function identificationBody(stored: unknown, form: IdentificationForm): Record<string, unknown> {
  const kept = stored !== null && typeof stored === 'object' ? (stored as Record<string, unknown>) : {}
  return { ...kept, idTypeId: Number(form.idTypeId), idNo: form.idNo.trim(), issueDate: form.issueDate, expiryDate: form.expiryDate }
}
