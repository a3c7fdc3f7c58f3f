import { plural } from '../../shared/format/formatters.ts'
import type { AttendanceStaff } from './attendanceReaders.ts'
import type { GrantBody } from './attendanceService.ts'

export const AllActiveStaff = 'all'

export interface GrantForm {
  // A staff id as text, or `AllActiveStaff`; '' when none is chosen.
  staff: string
  description: string
  numberOfDays: string
  expiryDate: string
  isSpecific: boolean
}

export const grantForm = (today: string): GrantForm => ({ staff: '', description: '', numberOfDays: '1', expiryDate: today, isSpecific: false })

// The form of a grant held under its key (sent without an answer, perhaps before a reload of the page).
export const formOfBody = (body: GrantBody): GrantForm => ({
  staff: body.staffIds.length === 1 ? String(body.staffIds[0]) : AllActiveStaff,
  description: body.description,
  numberOfDays: String(body.numberOfDays),
  expiryDate: body.expiryDate,
  isSpecific: body.isSpecific,
})

export const chosenStaffIds = (staff: string, people: readonly AttendanceStaff[]): number[] =>
  staff === AllActiveStaff ? people.filter((member) => member.active).map((member) => member.staffId) : staff === '' ? [] : [Number(staff)]

// The grant's body, or why it cannot be sent.
export function grantBody(form: GrantForm, people: readonly AttendanceStaff[]): { body: GrantBody } | { problem: string } {
  const staffIds = chosenStaffIds(form.staff, people)
  if (staffIds.length === 0) return { problem: 'Select a payroll staff member' }
  const description = form.description.trim()
  if (description === '') return { problem: 'Enter a description' }
  if (description.length > 200) return { problem: 'Descriptions must be 200 characters or fewer' }
  const days = Number(form.numberOfDays)
  if (!form.isSpecific && (!Number.isInteger(days) || days < 1)) return { problem: 'Enter at least 1 day' }
  if (form.expiryDate === '') return { problem: 'Enter the date or expiry' }
  return { body: { staffIds, description, numberOfDays: form.isSpecific ? 1 : days, isSpecific: form.isSpecific, expiryDate: form.expiryDate } }
}

export const grantedText = (created: number): string => `Free days granted to ${plural(created, 'staff member')}`
