// A new appointment as typed, and what the service takes of it.

export interface AppointmentDraft {
  patientId: string
  consultationType: string
  date: string
  description: string
}

export const emptyAppointment: AppointmentDraft = { patientId: '', consultationType: '0', date: '', description: '' }

export const AppointmentNeedsText = 'Enter a patient account id (a whole number from 1), a visit type, a date and time, and a description of at most 350 characters.'

export function appointmentOf(draft: AppointmentDraft): { patientId: number; consultationType: number; date: string; description: string } | null {
  const patientId = Number(draft.patientId)
  const description = draft.description.trim()
  if (!/^\d+$/.test(draft.patientId.trim()) || !Number.isSafeInteger(patientId) || patientId < 1) return null
  if (draft.consultationType === '' || !/^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}/.test(draft.date)) return null
  if (description === '' || description.length > 350) return null
  return { patientId, consultationType: Number(draft.consultationType), date: draft.date.length === 16 ? `${draft.date}:00` : draft.date, description }
}
