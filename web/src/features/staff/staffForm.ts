import { isoDate } from '../../platform/export/csv.ts'
import { dateField } from './staffModel.ts'
import type { Guarantor, StaffRecord } from './staffReaders.ts'
import type { StaffPayload } from './staffService.ts'

export interface GuarantorValues {
  firstName: string
  lastName: string
  mobileNo: string
  emailAddress: string
  relationship: string
}

export interface StaffFormValues {
  firstName: string
  lastName: string
  address: string
  mobileNo: string
  emailAddress: string
  dateOfBirth: string
  resumedOn: string
  qualificationId: string
  designationId: string
  outletId: string
  attendanceId: string
  guarantors: GuarantorValues[]
}

export const emptyGuarantor = (): GuarantorValues => ({ firstName: '', lastName: '', mobileNo: '', emailAddress: '', relationship: '' })

const idText = (id: number | null): string => (id === null || id === 0 ? '' : String(id))

export function formValuesOf(staff: StaffRecord | null, today = new Date()): StaffFormValues {
  const guarantorOf = (guarantor: Guarantor): GuarantorValues => ({ ...guarantor, emailAddress: guarantor.emailAddress ?? '' })
  return {
    firstName: staff?.firstName ?? '',
    lastName: staff?.lastName ?? '',
    address: staff?.address ?? '',
    mobileNo: staff?.mobileNo ?? '',
    emailAddress: staff?.emailAddress ?? '',
    dateOfBirth: dateField(staff?.dateOfBirth),
    resumedOn: staff ? dateField(staff.resumedOn) : isoDate(today),
    qualificationId: idText(staff?.qualificationId ?? null),
    designationId: idText(staff?.designationId ?? null),
    outletId: idText(staff?.outletId ?? null),
    attendanceId: staff?.attendanceId ?? '',
    guarantors: (staff?.guarantors ?? []).map(guarantorOf),
  }
}

const Required: Exclude<keyof StaffFormValues, 'guarantors'>[] = ['firstName', 'lastName', 'mobileNo', 'address', 'qualificationId', 'outletId', 'resumedOn']

export function formProblems(values: StaffFormValues): Partial<Record<keyof StaffFormValues, string>> {
  const problems: Partial<Record<keyof StaffFormValues, string>> = {}
  for (const field of Required) if (values[field].trim() === '') problems[field] = 'Required'
  return problems
}

const orNull = (value: string): string | null => (value.trim() === '' ? null : value.trim())

// Guarantor rows without a first name are dropped; the rest are trimmed.
export function guarantorsOf(rows: readonly GuarantorValues[]): StaffPayload['guarantors'] {
  return rows
    .filter((row) => row.firstName.trim() !== '')
    .map((row) => ({
      firstName: row.firstName.trim(),
      lastName: row.lastName.trim(),
      mobileNo: row.mobileNo.trim(),
      emailAddress: orNull(row.emailAddress),
      relationship: row.relationship.trim(),
    }))
}

export function payloadOf(values: StaffFormValues): StaffPayload {
  return {
    firstName: values.firstName.trim(),
    lastName: values.lastName.trim(),
    address: values.address.trim(),
    mobileNo: values.mobileNo.trim(),
    emailAddress: orNull(values.emailAddress),
    dateOfBirth: values.dateOfBirth === '' ? null : values.dateOfBirth,
    resumedOn: values.resumedOn,
    qualificationId: Number(values.qualificationId),
    designationId: values.designationId === '' ? null : Number(values.designationId),
    outletId: Number(values.outletId),
    attendanceId: orNull(values.attendanceId),
    guarantors: guarantorsOf(values.guarantors),
  }
}

export const GuarantorRequiredText = 'First name, last name, mobile number, and relationship are required.'

export const guarantorComplete = (row: GuarantorValues): boolean =>
  [row.firstName, row.lastName, row.mobileNo, row.relationship].every((value) => value.trim() !== '')
